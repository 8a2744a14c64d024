#pragma once
// Shared pieces of the implementation files: the toolkit side of a Widget,
// the link from toolkit objects back to our widgets, fonts and colours.
// Included only by platform/*.cpp.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "platform/widget.h"

namespace platform {

/// The toolkit side of a Widget: its root toolkit widget and every inner
/// object that belongs to it (editors, buttons, tab strip, menu actions).
class WidgetImpl {
 public:
  explicit WidgetImpl(QWidget* root) : root(root), accessTarget(root) {}
  virtual ~WidgetImpl() = default;

  QPointer<QWidget> root;
  /// Where the accessible name goes (the editor inside an edit box).
  QPointer<QWidget> accessTarget;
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
  /// Cuts every tagged object loose: no property, no signal connections.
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

/// The default GUI font: a 12 px CJK sans face.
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
}  // namespace platform::detail
