#pragma once
// Keyboard, mouse, wheel and focus reports that the windowing layer hands
// to the runtime before a control sees them (its message pre-translation).

#include <cstdint>

namespace platform {

class Widget;

enum class InputKind {
  LeftDown, LeftUp, DoubleClick, RightDown, RightUp, MouseMove,
  FocusIn, FocusOut, KeyDown, KeyUp, Char, Wheel,
};

struct InputEvent {
  InputKind kind;
  int x = 0, y = 0;        // client coordinates of the receiving control
  int keyState = 0;        // modifier bits (types.h)
  int keyCode = 0;         // virtual key code (Win32 numbering) for KeyDown/KeyUp
  std::uint32_t charCode = 0;  // for Char: the GBK code of the typed character
  int wheelNotches = 0;    // for Wheel: delta / 120
};

/// What the runtime decides about an input report.
struct InputAnswer {
  enum Kind { PassOn, Drop, ReplaceChar } kind = PassOn;
  std::uint32_t replacement = 0;  // GBK code, for ReplaceChar
};

/// Called for input addressed to `target` (the control that owns the
/// native widget, a combo box's inner editor counting as the combo box).
using PreTranslateHook = InputAnswer (*)(Widget& target, const InputEvent& event);
void SetPreTranslateHook(PreTranslateHook hook);

}  // namespace platform
