#pragma once
// The EditBox unit ("编辑框"): a single- or multi-line edit box with input
// modes. It raises its own events: 0 content changed (also once after each
// content write), -7 focus gained, -8 focus lost (after the input mode's
// rewrite).

#include "forms/units/unit.h"

namespace forms {

namespace editprop {
inline constexpr int kContent = 8;
inline constexpr int kBorderStyle = 9;
inline constexpr int kTextColour = 10;
inline constexpr int kBackground = 11;
inline constexpr int kFont = 12;
inline constexpr int kHideSelection = 13;
inline constexpr int kMaxLength = 14;
inline constexpr int kMultiLine = 15;
inline constexpr int kScrollBars = 16;
inline constexpr int kAlignment = 17;
inline constexpr int kInputMode = 18;
inline constexpr int kPasswordChar = 19;
inline constexpr int kLetterCase = 20;
inline constexpr int kSpinButtons = 21;
inline constexpr int kSpinMin = 22;
inline constexpr int kSpinMax = 23;
inline constexpr int kSelectionStart = 24;
inline constexpr int kSelectionLength = 25;
inline constexpr int kUnknown26 = 26;
inline constexpr int kUnknown27 = 27;
inline constexpr int kUnknown28 = 28;
}  // namespace editprop

/// Events the EditBox raises itself.
namespace editevent {
inline constexpr int kChanged = 0;
inline constexpr int kFocusIn = -7;
inline constexpr int kFocusOut = -8;
}  // namespace editevent

extern const UnitDescriptor kEditBoxDescriptor;

}  // namespace forms
