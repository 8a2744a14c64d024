/*
 * Drives the platform controls as a user would in tests. It builds key, mouse and input-method
 * events and sends them at once through the toolkit, either to the widget that has or would take
 * the focus or to the widget under a point. Menu commands are found among the menu bars' actions
 * by the command id kept in each action's data. Accessibility reads go through the toolkit's
 * accessible interfaces and come back as views with GBK texts.
 */
#include "platform/testing.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

#include "platform/gbk_text.h"
#include "platform/qt_support.h"

namespace platform::testing {
namespace {

// Each send pre-increments it, so the first event is stamped 2 and no two events share a time.
quint64 g_clock = 1;  // made-up event times, distinct for each event

// Follows focus proxies to the end, so a frame that hands its focus on yields its editor; a null
// root gives null, which each caller turns into doing nothing.
QWidget* FocusTarget(Widget& w) {
  QWidget* target = w.impl().root;
  while (target && target->focusProxy()) target = target->focusProxy();
  return target;
}

void SendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent event(type, key, mods, text);
  event.setTimestamp(++g_clock);
  QCoreApplication::sendEvent(target, &event);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint local) {
  // The buttons held after the event: left during a press, none once released; the button that
  // caused the event is always the left one.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  event.setTimestamp(++g_clock);
  QCoreApplication::sendEvent(target, &event);
}

// The toolkit moves the focus on a press only for presses from the window
// system; a click made here focuses as a real one would: the innermost
// widget under the pointer that takes the focus by clicking, up to its window.
void GiveClickFocus(QWidget* target) {
  // The walk ends at the window; a disabled widget on the way ends it with no focus change.
  for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (!w->isEnabled()) return;
    if (w->focusPolicy() & Qt::ClickFocus) {
      w->setFocus(Qt::MouseFocusReason);
      return;
    }
  }
}

QAction* FindAction(QWidget* root, int commandId) {
  if (!root) return nullptr;
  for (QMenuBar* bar : root->findChildren<QMenuBar*>()) {
    // A bar is skipped only when it is hidden itself; one that is merely not visible because its
    // window is not shown is still searched.
    if (!bar->isVisible() && bar->isHidden()) continue;
    // The first loop reaches actions owned below the bar (in its menus); the second loop reaches
    // actions added to the bar but owned elsewhere. Items that open a submenu are passed over, and
    // an invalid data value is skipped so that it cannot match command 0 through toInt.
    for (QAction* action : bar->findChildren<QAction*>()) {
      if (action->menu() == nullptr && action->data().isValid() && action->data().toInt() == commandId)
        return action;
    }
    for (QAction* action : bar->actions()) {
      if (action->menu() == nullptr && action->data().isValid() && action->data().toInt() == commandId)
        return action;
    }
  }
  return nullptr;
}

}  // namespace

void TypeText(Widget& w, const std::string& gbk) {
  QWidget* target = FocusTarget(w);
  if (!target) return;
  for (const QString& ch : detail::SplitCharacters(detail::FromGbk(gbk))) {
    const char16_t c = ch[0].unicode();
    // A single UTF-16 unit below 0x80 becomes a key press and release; any other character, a
    // surrogate pair included, becomes an input-method commit. Control characters other than those
    // named get key 0 but still carry their text.
    if (ch.size() == 1 && c < 0x80) {
      int key = 0;
      if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
      else if (c == '\r' || c == '\n') key = Qt::Key_Return;
      else if (c == '\b') key = Qt::Key_Backspace;
      else if (c == '\t') key = Qt::Key_Tab;
      else if (c >= 0x20) key = c;  // Qt's keys for ASCII are their codes
      SendKey(target, QEvent::KeyPress, key, Qt::NoModifier, ch);
      SendKey(target, QEvent::KeyRelease, key, Qt::NoModifier, ch);
    } else {
      QInputMethodEvent event;
      event.setCommitString(ch);
      QCoreApplication::sendEvent(target, &event);
    }
  }
}

void CommitInput(Widget& w, const std::string& gbk) {
  QWidget* target = FocusTarget(w);
  if (!target) return;
  QInputMethodEvent event;
  event.setCommitString(detail::FromGbk(gbk));
  QCoreApplication::sendEvent(target, &event);
}

void PasteText(Widget& w, const std::string& gbk) {
  QWidget* target = FocusTarget(w);
  if (!target) return;
  QGuiApplication::clipboard()->setText(detail::FromGbk(gbk));
  // The empty text makes the control treat the key as its paste shortcut rather than as typing.
  SendKey(target, QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString());
  SendKey(target, QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString());
}

void PressKey(Widget& w, int virtualKey, int modifiers) {
  QWidget* target = FocusTarget(w);
  if (!target) return;
  const int key = detail::QtKeyOf(virtualKey);
  const Qt::KeyboardModifiers mods = detail::QtModifiersOf(modifiers);
  QString text;
  // Return and Backspace carry their control characters. Printable keys without Ctrl carry the
  // character, lower case unless Shift is held: Key_A gives "a", or "A" with Shift. With Ctrl
  // there is no text, so the key acts only as a shortcut.
  if (key == Qt::Key_Return) text = QStringLiteral("\r");
  else if (key == Qt::Key_Backspace) text = QStringLiteral("\b");
  else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(mods & Qt::ControlModifier))
    text = (mods & Qt::ShiftModifier) ? QString(QChar(key)) : QString(QChar(key)).toLower();
  SendKey(target, QEvent::KeyPress, key, mods, text);
  SendKey(target, QEvent::KeyRelease, key, mods, text);
}

void Click(Widget& w, int x, int y) {
  QWidget* root = w.impl().root;
  if (!root) return;
  // The innermost visible child at (x, y), or the root when none is there; mapFrom turns the
  // root's coordinates into the target's own.
  QWidget* target = root->childAt(x, y);
  if (!target) target = root;
  const QPoint local = target->mapFrom(root, QPoint(x, y));
  // Focus moves before the press, as for a real click.
  GiveClickFocus(target);
  SendMouse(target, QEvent::MouseButtonPress, local);
  SendMouse(target, QEvent::MouseButtonRelease, local);
}

void ChooseItem(ComboControl& combo, int index) {
  auto* c = static_cast<QComboBox*>(combo.impl().root.data());
  if (!c || index < 0 || index >= c->count()) return;
  c->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, so the user's choice is reported here by hand.
  emit c->activated(index);
}

void ChooseTab(TabControl& tab, int page) {
  QWidget* root = tab.impl().root;
  if (!root) return;
  // The press and release go through the strip's own handling, so a tab change and a click report
  // run as they do for a real click.
  auto* bar = root->findChild<QTabBar*>();
  if (!bar || page < 0 || page >= bar->count()) return;
  const QPoint centre = bar->tabRect(page).center();
  SendMouse(bar, QEvent::MouseButtonPress, centre);
  SendMouse(bar, QEvent::MouseButtonRelease, centre);
}

void RequestClose(TopWindow& window) {
  if (QWidget* root = window.impl().root) root->close();
}

void DragWindow(TopWindow& window, int left, int top) {
  QWidget* root = window.impl().root;
  if (!root) return;
  root->move(left, top);
  // Lets the move events be delivered before returning.
  QCoreApplication::processEvents();
}

bool ChooseMenuCommand(TopWindow& window, int commandId) {
  QAction* action = FindAction(window.impl().root, commandId);
  // A disabled item is reported as false and is not triggered.
  if (!action || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

MenuItemState FindMenuItem(TopWindow& window, int commandId) {
  MenuItemState state;
  QAction* action = FindAction(window.impl().root, commandId);
  if (!action) return state;
  state.found = true;
  state.enabled = action->isEnabled();
  state.checked = action->isChecked();
  state.text = detail::ToGbk(action->text());
  return state;
}

namespace {

// The AT-SPI names of the roles the toolkit's bridge reports for these.
std::string RoleName(QAccessible::Role role) {
  // Any role not listed maps to "other".
  switch (role) {
    case QAccessible::Window: return "frame";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::StaticText: return "label";
    case QAccessible::Link: return "link";
    case QAccessible::Graphic: return "image";
    case QAccessible::EditableText: return "text";
    case QAccessible::PushButton: return "push button";
    case QAccessible::RadioButton: return "radio button";
    case QAccessible::ComboBox: return "combo box";
    case QAccessible::Grouping: return "panel";
    case QAccessible::PageTabList: return "page tab list";
    case QAccessible::PageTab: return "page tab";
    case QAccessible::Client: return "filler";
    default: return "other";
  }
}

AccessibleView ViewOf(QAccessibleInterface* face) {
  AccessibleView view;
  // A null interface gives an empty view.
  if (!face) return view;
  view.name = detail::ToGbk(face->text(QAccessible::Name));
  view.value = detail::ToGbk(face->text(QAccessible::Value));
  view.description = detail::ToGbk(face->text(QAccessible::Description));
  view.role = RoleName(face->role());
  if (QAccessibleActionInterface* actions = face->actionInterface())
    for (const QString& action : actions->actionNames()) view.actions.push_back(action.toStdString());
  return view;
}

void Walk(QAccessibleInterface* face, std::vector<AccessibleView>& out) {
  if (!face) return;
  out.push_back(ViewOf(face));
  // Pre-order, depth first: each object comes before its children.
  for (int i = 0; i < face->childCount(); ++i) Walk(face->child(i), out);
}

QAccessibleInterface* FaceOf(Widget& w) {
  QWidget* root = w.impl().root;
  return root ? QAccessible::queryAccessibleInterface(root) : nullptr;
}

}  // namespace

AccessibleView Accessible(Widget& w) { return ViewOf(FaceOf(w)); }

std::vector<AccessibleView> AccessibleTree(Widget& w) {
  std::vector<AccessibleView> out;
  Walk(FaceOf(w), out);
  return out;
}

bool PressAccessible(Widget& w) {
  QAccessibleInterface* face = FaceOf(w);
  QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
  // False when the press action is absent.
  if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
  actions->doAction(QAccessibleActionInterface::pressAction());
  return true;
}

FontView FontOf(Widget& w) {
  QWidget* root = w.impl().root;
  if (!root) return {};
  // QFontInfo gives the family and size the font system actually resolved, not the ones requested.
  const QFontInfo info(root->font());
  return {info.family().toStdString(), info.pixelSize()};
}

}  // namespace platform::testing
