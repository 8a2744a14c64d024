#pragma once
// Shared pieces of the implementation files: the toolkit side of a Widget,
// the link from toolkit objects back to our widgets, fonts and colours.
// Included only by platform/*.cpp.

#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "platform/widget.h"

namespace platform {

/// How assistive technology sees a widget of ours (accessibility.cpp).
enum class AccessibleKind {
  Toolkit,  // the toolkit's own view of the root (buttons, lists, group boxes …)
  Window,   // a top-level window: a frame, or a dialog
  Editor,   // an edit box: its frame and the editor inside as one text object
  Surface,  // a custom-painted control: a label, a link or an image
  Group,    // a group box: a grouping named by its caption, children in reading order
  Container,  // a plain container (a tab control): its children in reading order
};

/// The toolkit side of a Widget: its root toolkit widget and every inner
/// object that belongs to it (editors, buttons, tab strip, menu actions).
class WidgetImpl {
 public:
  explicit WidgetImpl(QWidget* root, AccessibleKind kind = AccessibleKind::Toolkit)
      : root(root), accessKind(kind) {}
  virtual ~WidgetImpl() = default;

  QPointer<QWidget> root;
  AccessibleKind accessKind;
  /// Editor: the inner widget the root stands for (its text, its focus and
  /// the reports about them), which assistive technology never sees alone.
  QPointer<QWidget> accessTarget;
  /// Editor: the description assistive technology was last given, so that
  /// a change of the controls beside the box can be announced.
  QString announcedDescription;
  /// Surface: what the painted control is.
  AccessibleRole surfaceRole = AccessibleRole::Label;
  /// Window: announced as a dialog, and Esc asks it to close.
  bool dialog = false;
  /// Among its siblings to assistive technology (Widget::SetReadingPosition);
  /// -1: none given, listed first in the toolkit's order.
  int readingPosition = -1;
  Widget* self = nullptr;
  std::uint32_t windowId = 0;
  std::uint32_t itemId = 0;
  /// Top-level windows: the frame and caption around the toolkit content.
  bool topLevel = false;
  int frameWidth = 0;
  int frameHeight = 0;
  int menuExtra = 0;  // menu bar height beyond the 22 px the stored size counts
  /// Called before a focus report reaches the runtime (true: gained).
  std::function<void(bool gained)> focusNotify;

  /// Marks `object` as part of this widget (input on it is reported for
  /// this widget; its signals are cut when the widget goes).
  void Tag(QObject* object);
  /// Cuts every tagged object loose: no property, none of our signal
  /// connections (each runs to a tagged object).
  void Detach();

 private:
  std::vector<QPointer<QObject>> parts_;
};

namespace detail {

/// Our widget that a toolkit object belongs to, itself or through its
/// parents (a popup counts as part of the widget that opened it); null
/// when none.
Widget* OwnerOf(QObject* object);
/// The toolkit widget that children of `parent` go into (null parent: none).
QWidget* ChildParentOf(Widget* parent);

/// The default GUI font, for controls without a stored font: the Song
/// face at 12 px, as the system's dialog font on the desktops the stored
/// windows were designed on.
QFont DefaultGuiFont();
/// A stored font; null gives the default GUI font.
QFont ToQFont(const FontSpec* spec);
/// 0x00BBGGRR; kDefaultColour is the palette's button-face colour.
QColor ToQColor(Colour colour);

/// Calls a callback through a copy of it: the callback may delete the
/// object that holds it (a handler that unloads its own window), and the
/// copy keeps the running callable alive until it returns.
template <typename R, typename... Params, typename... Args>
R Call(const std::function<R(Params...)>& callback, Args&&... args) {
  if (!callback) return R();
  const std::function<R(Params...)> keep = callback;
  return keep(std::forward<Args>(args)...);
}

/// Deletes a toolkit object we no longer use (hidden and cut loose
/// already) once it cannot be on the stack: at once-later when no nested
/// loop runs, else when the last nested loop has ended and the code that
/// ran it has returned. A modal window's loop may run inside a signal of a
/// window that the user then closes; its menu, or a button, must outlive
/// that signal.
void DeleteWhenUnwound(QObject* object);
/// Marks a nested loop of the toolkit's own (a message box's) for
/// DeleteWhenUnwound, as RunNestedLoop marks ours.
class NestedLoopScope {
 public:
  NestedLoopScope();
  ~NestedLoopScope();
  NestedLoopScope(const NestedLoopScope&) = delete;
  NestedLoopScope& operator=(const NestedLoopScope&) = delete;
};

/// The start-up measurement hook (first_paint.cpp).
void NoteFirstPaint();

}  // namespace detail
}  // namespace platform

namespace platform::detail {

/// Win32-numbered virtual key of a toolkit key (0 when it has none).
int VirtualKeyOf(int qtKey);
/// The toolkit key of a Win32-numbered virtual key (0 when none).
int QtKeyOf(int virtualKey);
/// Modifier bits (types.h) <-> toolkit modifiers.
int ModifierBitsOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtModifiersOf(int modifierBits);

}  // namespace platform::detail

namespace platform::detail {
/// Installs the application-wide input filter once (needs the application).
void InstallInputFilter();
/// Installs what assistive technology sees of our widgets once (needs the
/// application): the roles, names and descriptions of accessibility.cpp.
void InstallAccessibility();
/// `changed` was shown, hidden, moved, renamed or chose another item: edit
/// boxes beside it whose description changed with it announce the change
/// (only while assistive technology listens).
void NoteNeighbourChange(QWidget* changed);
/// Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp pressed on `receiver`:
/// steps the pages of the Tab control around it (else the first shown one
/// in its window) as a click on the next or previous page tab does. True
/// when the key was such a step and a Tab control took it.
bool StepTabPageByKey(QWidget* receiver, const QKeyEvent& key);
}  // namespace platform::detail
