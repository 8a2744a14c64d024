// What assistive technology (AT-SPI on Linux) sees of our widgets. The
// toolkit's own view stands for buttons, lists, radio buttons, group boxes
// and the tab strip; ours stands for:
//   - top-level windows: a frame named by the title, a dialog when the
//     window is one (TopWindow::SetDialog);
//   - custom-painted controls: a label named by its caption, a link named by
//     its text whose press action opens it as a click does, or an image with
//     its short description;
//   - edit boxes: one text object (the frame and the editor inside it are
//     one control to the user), named by the designer name and described by
//     the controls beside it on its line;
//   - the client area, group boxes and tab controls: their children in the
//     order the user reads them (the stored order), not the stacking order
//     the toolkit would list them in.
// A multi-line caption is one line in a name, its lines joined by a space.
// The editor's own reports (focus, text changes, caret) are passed on as
// reports of that one object.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/controls.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

// The widget of ours whose root `w` is, or null.
Widget* RootOwner(QObject* w) {
  Widget* owner = detail::OwnerOf(w);
  return owner && owner->impl().root == w ? owner : nullptr;
}

// ---- An edit box described by its neighbours.

// A caption as part of a description: one line, without the trailing
// colon and blanks that lead the eye to the box ("温  度：" -> "温  度").
QString CaptionPart(QString caption) {
  caption.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const auto trailing = [](QChar c) { return c.isSpace() || c == QChar(0xFF1A) || c == QLatin1Char(':'); };
  qsizetype end = caption.size();
  while (end > 0 && trailing(caption.at(end - 1))) --end;
  return caption.left(end).trimmed();
}

bool IsLabel(QWidget* w) {
  Widget* owner = RootOwner(w);
  return owner && owner->impl().accessKind == AccessibleKind::Surface &&
         owner->impl().surfaceRole == AccessibleRole::Label;
}

// What a control beside an edit box adds to the box's description: a
// label its caption, a drop-down list its current item; anything else
// stands between the box and what lies beyond it and adds nothing.
QString NeighbourPart(QWidget* neighbour) {
  if (auto* combo = qobject_cast<QComboBox*>(neighbour)) return combo->currentText().trimmed();
  return IsLabel(neighbour) ? CaptionPart(neighbour->accessibleName()) : QString();
}

// The box's line holds the shown controls of its parent whose vertical
// centre lies within the box's height. The nearest of them on the left
// gives the caption, the nearest on the right the unit: "相对湿度 %".
// Labels less than half the box's height (a superscript "2", a mark) are
// passed over: they belong to a caption, they are none.
QString NeighbourDescription(QWidget* box) {
  QWidget* parent = box->parentWidget();
  if (!parent) return {};
  const QRect b = box->geometry();
  QWidget* left = nullptr;
  QWidget* right = nullptr;
  int leftGap = std::numeric_limits<int>::max();
  int rightGap = std::numeric_limits<int>::max();
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w == box || w->isWindow() || w->isHidden() || !RootOwner(w)) continue;
    if (IsLabel(w) && w->height() * 2 < b.height()) continue;
    const QRect g = w->geometry();
    const int middle = g.top() + g.height() / 2;
    if (middle < b.top() || middle >= b.top() + b.height()) continue;
    const int centre = g.left() + g.width() / 2;
    if (centre < b.left() && b.left() - (g.left() + g.width()) < leftGap) {
      leftGap = b.left() - (g.left() + g.width());
      left = w;
    } else if (centre >= b.left() + b.width() && g.left() - (b.left() + b.width()) < rightGap) {
      rightGap = g.left() - (b.left() + b.width());
      right = w;
    }
  }
  QStringList parts;
  for (QWidget* w : {left, right}) {
    const QString part = w ? NeighbourPart(w) : QString();
    if (!part.isEmpty()) parts << part;
  }
  return parts.join(QLatin1Char(' '));
}

// What an edit box says beyond its name: the description set on it, else
// the one its neighbours give.
QString DescriptionOf(QWidget* box) {
  return box->accessibleDescription().isEmpty() ? NeighbourDescription(box) : box->accessibleDescription();
}

// ---- Reading order.

// The caption's lines as one line: "相对\r\n湿度" is read "相对 湿度".
QString OneLine(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text;
}

int ReadingPosition(QWidget* w) {
  Widget* owner = RootOwner(w);
  return owner ? owner->impl().readingPosition : -1;
}

// The children a container shows assistive technology: its own parts (a
// tab strip) first, in the toolkit's order, then the controls by their
// reading position. The toolkit would list them as they are stacked, and
// the runtime stacks earlier items above later ones: backwards.
QWidgetList ReadingOrder(QWidget* container) {
  QWidgetList parts;
  QWidgetList controls;
  for (QObject* child : container->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || qobject_cast<QMenu*>(w) || qobject_cast<QFocusFrame*>(w)) continue;
    (ReadingPosition(w) >= 0 ? controls : parts).push_back(w);
  }
  std::stable_sort(controls.begin(), controls.end(),
                   [](QWidget* a, QWidget* b) { return ReadingPosition(a) < ReadingPosition(b); });
  return parts + controls;
}

// ---- The interfaces.

// The client area, a tab control (a plain container) or a group box (a
// grouping named by its caption), with children in reading order.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      if (auto* group = qobject_cast<QGroupBox*>(widget())) return OneLine(StripMnemonic(group->title()));
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(ReadingOrder(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QWidgetList children = ReadingOrder(widget());
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(ReadingOrder(widget()).indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  // "&&" stands for "&"; a single "&" marks the mnemonic and is not read.
  static QString StripMnemonic(QString caption) {
    caption.replace(QLatin1String("&&"), QString(QChar(0)));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0), QLatin1Char('&'));
    return caption;
  }
};

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
  QAccessible::Role role() const override {
    Widget* owner = RootOwner(widget());
    return owner && owner->impl().dialog ? QAccessible::Dialog : QAccessible::Window;
  }
};

class SurfaceAccessible : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    switch (Role()) {
      case AccessibleRole::Link: return QAccessible::Link;
      case AccessibleRole::Image: return QAccessible::Graphic;
      case AccessibleRole::Label: break;
    }
    return QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = Role() == AccessibleRole::Link;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    return t == QAccessible::Name ? OneLine(text) : text;
  }
  QStringList actionNames() const override {
    if (Role() == AccessibleRole::Link) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (Role() == AccessibleRole::Link && action == pressAction()) {
      if (auto* control = dynamic_cast<PaintedControl*>(RootOwner(widget()))) detail::Call(control->onActivate);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  AccessibleRole Role() const {
    Widget* owner = RootOwner(widget());
    return owner ? owner->impl().surfaceRole : AccessibleRole::Label;
  }
};

// The frame of an edit box standing for the editor inside it: the editor's
// text, value, state and role, the frame's name, and no children.
class EditAccessible : public QAccessibleWidget {
 public:
  explicit EditAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

  QAccessible::Role role() const override {
    QAccessibleInterface* inner = Inner();
    return inner ? inner->role() : QAccessible::EditableText;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (QAccessibleInterface* inner = Inner()) {
      const QAccessible::State e = inner->state();
      s.focusable = e.focusable;
      s.focused = e.focused;
      s.editable = e.editable;
      s.readOnly = e.readOnly;
      s.multiLine = e.multiLine;
      s.passwordEdit = e.passwordEdit;
      s.selectableText = e.selectableText;
    }
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return widget()->accessibleName();
      case QAccessible::Description: {
        const QString description = DescriptionOf(widget());
        if (Widget* owner = RootOwner(widget())) owner->impl().announcedDescription = description;
        return description;
      }
      case QAccessible::Value:
        if (QAccessibleInterface* inner = Inner()) return inner->text(t);
        return {};
      default: return QAccessibleWidget::text(t);
    }
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (QAccessibleInterface* inner = Inner(); inner && t == QAccessible::Value) inner->setText(t, text);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  // The editor's text, editing and actions (taking the focus), as the box's.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface || t == QAccessible::EditableTextInterface ||
        t == QAccessible::ValueInterface || t == QAccessible::ActionInterface) {
      QAccessibleInterface* inner = Inner();
      return inner ? inner->interface_cast(t) : nullptr;
    }
    return QAccessibleWidget::interface_cast(t);
  }

 private:
  QAccessibleInterface* Inner() const {
    Widget* owner = RootOwner(widget());
    QWidget* editor = owner ? owner->impl().accessTarget.data() : nullptr;
    return editor ? QAccessible::queryAccessibleInterface(editor) : nullptr;
  }
};

// The client area of a window of ours: its controls' parent.
bool IsClientArea(QObject* object) {
  Widget* window = detail::OwnerOf(object);
  if (!window || window->impl().accessKind != AccessibleKind::Window) return false;
  Widget* client = window->ChildArea();
  return client && client != window && client->impl().root == object;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  if (IsClientArea(object)) return new ContainerAccessible(w, QAccessible::Client);
  Widget* owner = RootOwner(object);
  if (!owner) return nullptr;
  switch (owner->impl().accessKind) {
    case AccessibleKind::Window: return new WindowAccessible(w);
    case AccessibleKind::Surface: return new SurfaceAccessible(w);
    case AccessibleKind::Editor: return new EditAccessible(w);
    case AccessibleKind::Group: return new ContainerAccessible(w, QAccessible::Grouping);
    case AccessibleKind::Container: return new ContainerAccessible(w, QAccessible::Client);
    case AccessibleKind::Toolkit: break;
  }
  return nullptr;
}

// ---- The editor's reports, as the edit box's.

// The root that `object` is the hidden inner part of, or null.
QObject* StandInFor(QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  Widget* owner = detail::OwnerOf(object);
  if (!owner || owner->impl().accessTarget != object) return nullptr;
  return owner->impl().root.data();
}

std::unique_ptr<QAccessibleEvent> Retarget(QAccessibleEvent* event, QObject* to) {
  std::unique_ptr<QAccessibleEvent> copy;
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      copy = std::make_unique<QAccessibleTextInsertEvent>(to, e->changePosition(), e->textInserted());
      static_cast<QAccessibleTextCursorEvent*>(copy.get())->setCursorPosition(e->cursorPosition());
      break;
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      copy = std::make_unique<QAccessibleTextRemoveEvent>(to, e->changePosition(), e->textRemoved());
      static_cast<QAccessibleTextCursorEvent*>(copy.get())->setCursorPosition(e->cursorPosition());
      break;
    }
    case QAccessible::TextUpdated: {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      copy = std::make_unique<QAccessibleTextUpdateEvent>(to, e->changePosition(), e->textRemoved(),
                                                          e->textInserted());
      static_cast<QAccessibleTextCursorEvent*>(copy.get())->setCursorPosition(e->cursorPosition());
      break;
    }
    case QAccessible::TextSelectionChanged: {
      auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
      auto selection = std::make_unique<QAccessibleTextSelectionEvent>(to, e->selectionStart(), e->selectionEnd());
      selection->setCursorPosition(e->cursorPosition());
      copy = std::move(selection);
      break;
    }
    case QAccessible::TextCaretMoved:
      copy = std::make_unique<QAccessibleTextCursorEvent>(
          to, static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
      break;
    case QAccessible::ValueChanged:
      copy = std::make_unique<QAccessibleValueChangeEvent>(to, static_cast<QAccessibleValueChangeEvent*>(event)->value());
      break;
    case QAccessible::StateChanged:
      copy = std::make_unique<QAccessibleStateChangeEvent>(
          to, static_cast<QAccessibleStateChangeEvent*>(event)->changedStates());
      break;
    default: copy = std::make_unique<QAccessibleEvent>(to, event->type()); break;
  }
  return copy;
}

// Installed while assistive technology listens; sends every report on to
// the toolkit's bridge, an editor's as its edit box's.
void PassOn(QAccessibleEvent* event) {
  // A table's model change has been applied before this handler runs, and
  // the bridge has nothing to say about it: sending it again would apply
  // it twice.
  if (event->type() == QAccessible::TableModelChanged) return;
  QAccessible::installUpdateHandler(nullptr);
  if (QObject* root = StandInFor(event->object())) {
    const std::unique_ptr<QAccessibleEvent> copy = Retarget(event, root);
    QAccessible::updateAccessibility(copy.get());
  } else {
    QAccessible::updateAccessibility(event);
  }
  QAccessible::installUpdateHandler(&PassOn);
}

}  // namespace

namespace detail {

void NoteNeighbourChange(QWidget* changed) {
  QWidget* parent = changed ? changed->parentWidget() : nullptr;
  if (!parent || !QAccessible::isActive()) return;
  for (QObject* child : parent->children()) {
    auto* box = qobject_cast<QWidget*>(child);
    Widget* owner = box ? RootOwner(box) : nullptr;
    if (!owner || owner->impl().accessKind != AccessibleKind::Editor) continue;
    const QString description = DescriptionOf(box);
    if (description == owner->impl().announcedDescription) continue;
    owner->impl().announcedDescription = description;
    QAccessibleEvent event(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&Factory);
  QAccessible::installUpdateHandler(&PassOn);
}

}  // namespace detail
}  // namespace platform
