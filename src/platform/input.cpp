// The application-wide input filter: key, mouse, wheel and focus reports
// go to the runtime's pre-translation before the control sees them.

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

#include "platform/gbk_text.h"
#include "platform/input.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

// An application-wide event filter catches key, input-method, mouse, wheel and focus events on
// toolkit widgets owned by one of our Widgets. It turns each into an InputEvent in Win32 terms
// (virtual keys, modifier bits, GBK character codes, coordinates relative to the owner's root) and
// asks the hook given to SetPreTranslateHook. A Drop answer swallows the event. For typed text,
// per-character answers build a replacement event that is sent to the same receiver, and g_resent
// lets that event pass the filter unreported. Without a hook, mouse, wheel and input-method events
// pass untouched, while keys and focus still get the tab-page step and the focus notification.
PreTranslateHook g_hook = nullptr;
// The replacement event being delivered now: it has been reported already.
const QEvent* g_resent = nullptr;

// A mouse or key event that an ignoring child passes up to its parents is
// delivered again; only its first delivery is reported.
struct LastReport {
  QEvent::Type type = QEvent::None;
  // The toolkit's event timestamp; only the newest report is kept, so any other report in between
  // makes a later repeat count as new.
  quint64 timestamp = 0;
  QPointF global;
  int key = 0;
};
LastReport g_last;

bool SeenBefore(QEvent::Type type, quint64 timestamp, QPointF global, int key) {
  if (timestamp == 0) return false;  // made up by code: one delivery each
  if (g_last.type == type && g_last.timestamp == timestamp && g_last.global == global && g_last.key == key)
    return true;
  // The first delivery of a report overwrites the remembered one and is reported.
  g_last = {type, timestamp, global, key};
  return false;
}

// Win32 numbering of the keys that are not their own character code.
constexpr std::pair<int, int> kKeyTable[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},    {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},      {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},     {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},   {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},      {Qt::Key_NumLock, 0x90},  {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB},    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},     {Qt::Key_Period, 0xBE},   {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

constexpr int kFirstFunctionKey = 0x70;  // F1
// F1..F24 map onto consecutive codes from kFirstFunctionKey; for example F5 gives 0x70 + 4 = 0x74.
constexpr int kFunctionKeyCount = 24;
constexpr int kNumpadDigit0 = 0x60;

int VirtualKeyOfEvent(const QKeyEvent* k) {
  const int key = k->key();
  // Keypad digits carry the same toolkit key as the top-row digits, so only the keypad modifier
  // tells them apart; for example keypad 7 gives 0x60 + 7 = 0x67.
  if ((k->modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
    return kNumpadDigit0 + (key - Qt::Key_0);
  return detail::VirtualKeyOf(key);
}

InputAnswer Ask(Widget& target, const InputEvent& event) {
  // With no hook set, every report passes on.
  return g_hook ? g_hook(target, event) : InputAnswer{};
}

// Reports each typed character; returns the text to deliver instead.
QString FilterTyped(Widget& target, const QString& typed) {
  QString out;
  for (const QString& ch : detail::SplitCharacters(typed)) {
    if (ch == QStringLiteral("\x7f")) {  // Delete types nothing
      out += ch;
      continue;
    }
    InputEvent event{InputKind::Char};
    // A character GBK cannot hold is reported as '?'.
    event.charCode = detail::GbkCodeOf(ch);
    const InputAnswer answer = Ask(target, event);
    if (answer.kind == InputAnswer::Drop) continue;
    // For example, typing "ab" where 'a' gets Drop and 'b' gets PassOn keeps "b"; ReplaceChar puts
    // in the character of the answer's GBK code instead.
    out += answer.kind == InputAnswer::ReplaceChar ? detail::TextOfGbkCode(answer.replacement) : ch;
  }
  return out;
}

bool Deliver(QObject* receiver, QEvent* replacement) {
  // The outer marker is restored after the send, so a nested replacement does not leave the outer
  // one unmarked. Returning true swallows the original event.
  const QEvent* outer = g_resent;
  g_resent = replacement;
  QCoreApplication::sendEvent(receiver, replacement);
  g_resent = outer;
  return true;
}

bool OnKey(QObject* receiver, QKeyEvent* k, Widget& target) {
  const bool press = k->type() == QEvent::KeyPress;
  // Auto-repeated releases are not reported; repeated presses are.
  if (!press && k->isAutoRepeat()) return false;
  // Key events have no position, so the point is empty and the key code tells reports apart.
  if (SeenBefore(k->type(), k->timestamp(), {}, k->key())) return false;
  InputEvent event{press ? InputKind::KeyDown : InputKind::KeyUp};
  event.keyCode = VirtualKeyOfEvent(k);
  event.keyState = detail::ModifierBitsOf(k->modifiers());
  // A key with no Win32 number is not reported, but it still goes on to the tab step and to
  // typing.
  if (event.keyCode != 0 && Ask(target, event).kind == InputAnswer::Drop) return true;
  // The window's own keys come after the runtime's look and before the
  // control's: no control keeps Ctrl+Tab or Ctrl+PgDn from the Tab control.
  if (press && detail::StepTabPageByKey(static_cast<QWidget*>(receiver), *k)) return true;
  if (!press || k->text().isEmpty()) return false;
  // The owner is looked up again after the hook has run instead of reusing target; with no owner,
  // the typed text goes on unfiltered.
  Widget* still = detail::OwnerOf(receiver);
  if (!still) return false;
  const QString typed = k->text();
  const QString kept = FilterTyped(*still, typed);
  // Unchanged text lets the original event through; if every character was dropped, the event is
  // swallowed.
  if (kept == typed) return false;
  if (kept.isEmpty()) return true;
  // The replacement keeps the key, modifiers, repeat flag and count, and changes only the text.
  QKeyEvent replacement(k->type(), k->key(), k->modifiers(), kept, k->isAutoRepeat(),
                        static_cast<quint16>(k->count()));
  return Deliver(receiver, &replacement);
}

bool OnInputMethod(QObject* receiver, QInputMethodEvent* im, Widget& target) {
  const QString typed = im->commitString();
  if (typed.isEmpty()) return false;
  const QString kept = FilterTyped(target, typed);
  if (kept == typed) return false;
  // Only the committed text is filtered. Unlike keys, a commit whose characters were all dropped
  // is still delivered, with empty text, carrying the same preedit, attributes and replacement
  // span.
  QInputMethodEvent replacement(im->preeditString(), im->attributes());
  replacement.setCommitString(kept, im->replacementStart(), im->replacementLength());
  return Deliver(receiver, &replacement);
}

bool OnMouse(QMouseEvent* m, Widget& target) {
  InputKind kind;
  switch (m->type()) {
    case QEvent::MouseButtonPress:
      if (m->button() == Qt::LeftButton) kind = InputKind::LeftDown;
      else if (m->button() == Qt::RightButton) kind = InputKind::RightDown;
      else return false;
      break;
    case QEvent::MouseButtonRelease:
      if (m->button() == Qt::LeftButton) kind = InputKind::LeftUp;
      else if (m->button() == Qt::RightButton) kind = InputKind::RightUp;
      else return false;
      break;
    // Only the left and right buttons are reported, and a right double click is reported as
    // another RightDown.
    case QEvent::MouseButtonDblClick:
      if (m->button() == Qt::LeftButton) kind = InputKind::DoubleClick;
      else if (m->button() == Qt::RightButton) kind = InputKind::RightDown;
      else return false;
      break;
    // The filter passes only the three button types and MouseMove, so every other event here is a
    // move.
    default: kind = InputKind::MouseMove; break;
  }
  // The button stands in the key slot, so two different buttons at the same time and place are
  // separate reports.
  if (SeenBefore(m->type(), m->timestamp(), m->globalPosition(), static_cast<int>(m->button())))
    return false;
  QWidget* root = target.impl().root;
  if (!root) return false;
  // Coordinates are taken from the global position relative to the owner's root, not to the child
  // that received the event.
  const QPoint p = root->mapFromGlobal(m->globalPosition().toPoint());
  InputEvent event{kind};
  event.x = p.x();
  event.y = p.y();
  event.keyState = detail::ModifierBitsOf(m->modifiers());
  return Ask(target, event).kind == InputAnswer::Drop;
}

bool OnWheel(QWheelEvent* w, Widget& target) {
  if (SeenBefore(w->type(), w->timestamp(), w->globalPosition(), w->angleDelta().y())) return false;
  QWidget* root = target.impl().root;
  if (!root) return false;
  const QPoint p = root->mapFromGlobal(w->globalPosition().toPoint());
  InputEvent event{InputKind::Wheel};
  event.x = p.x();
  event.y = p.y();
  // One notch is 120 units of angle delta; 240 gives 2 and -120 gives -1, while 60 truncates to 0
  // and is still reported.
  event.wheelNotches = w->angleDelta().y() / 120;
  event.keyState = detail::ModifierBitsOf(w->modifiers());
  return Ask(target, event).kind == InputAnswer::Drop;
}

void OnFocus(QObject* receiver, QFocusEvent* f, Widget& target) {
  // The list of a combo box taking the focus for a moment is no change.
  if (f->reason() == Qt::PopupFocusReason) return;
  const bool gained = f->type() == QEvent::FocusIn;
  // focusNotify runs before the runtime hears the report, and it always runs, hook or not.
  if (auto notify = target.impl().focusNotify) notify(gained);
  Widget* still = detail::OwnerOf(receiver);
  // The owner is found again after the notification, and it gets the report only if it still
  // exists.
  if (still) Ask(*still, InputEvent{gained ? InputKind::FocusIn : InputKind::FocusOut});
}

class InputFilter : public QObject {
 public:
  // Returning true swallows the event; false lets the toolkit deliver it as usual.
  bool eventFilter(QObject* receiver, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        break;
      default:
        return false;
    }
    // The replacement being delivered was reported already, and objects that are not widgets are
    // not filtered.
    if (e == g_resent || !receiver->isWidgetType()) return false;
    Widget* target = detail::OwnerOf(receiver);
    if (!target) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        OnFocus(receiver, static_cast<QFocusEvent*>(e), *target);
        // Focus events always go on to the widget, whatever the hook answers.
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // Keys are handled even without a hook, so the tab-page step still works.
        return OnKey(receiver, static_cast<QKeyEvent*>(e), *target);
      case QEvent::InputMethod:
        return g_hook && OnInputMethod(receiver, static_cast<QInputMethodEvent*>(e), *target);
      case QEvent::Wheel:
        return g_hook && OnWheel(static_cast<QWheelEvent*>(e), *target);
      default:
        return g_hook && OnMouse(static_cast<QMouseEvent*>(e), *target);
    }
  }
};

}  // namespace

void SetPreTranslateHook(PreTranslateHook hook) { g_hook = hook; }

namespace detail {

void InstallInputFilter() {
  // The filter is created once and parented to the application, so it goes away with it. A call
  // made before the application exists does nothing and can be repeated later.
  static InputFilter* filter = nullptr;
  if (filter || !qApp) return;
  filter = new InputFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

int VirtualKeyOf(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;  // letters and digits share their codes
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeyCount)
    return kFirstFunctionKey + (qtKey - Qt::Key_F1);
  // Tab and Backtab share 0x09, and Return and Enter share 0x0D; the reverse lookup in QtKeyOf
  // finds the first listed, Tab and Return.
  for (const auto& [qt, vk] : kKeyTable)
    if (qt == qtKey) return vk;
  // 0 means the key has no Win32 number.
  return 0;
}

int QtKeyOf(int virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return virtualKey;
  if (virtualKey >= kFirstFunctionKey && virtualKey < kFirstFunctionKey + kFunctionKeyCount)
    return Qt::Key_F1 + (virtualKey - kFirstFunctionKey);
  // Numpad codes map back to plain digit keys; the keypad modifier is not returned here.
  if (virtualKey >= kNumpadDigit0 && virtualKey <= kNumpadDigit0 + 9)
    return Qt::Key_0 + (virtualKey - kNumpadDigit0);
  for (const auto& [qt, vk] : kKeyTable)
    if (vk == virtualKey) return qt;
  return 0;
}

// Only Ctrl, Shift and Alt are carried; other toolkit modifiers are dropped in both directions.
int ModifierBitsOf(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ControlModifier) bits |= modifier::kCtrl;
  if (modifiers & Qt::ShiftModifier) bits |= modifier::kShift;
  if (modifiers & Qt::AltModifier) bits |= modifier::kAlt;
  return bits;
}

Qt::KeyboardModifiers QtModifiersOf(int modifierBits) {
  Qt::KeyboardModifiers m;
  if (modifierBits & modifier::kCtrl) m |= Qt::ControlModifier;
  if (modifierBits & modifier::kShift) m |= Qt::ShiftModifier;
  if (modifierBits & modifier::kAlt) m |= Qt::AltModifier;
  return m;
}

}  // namespace detail
}  // namespace platform
