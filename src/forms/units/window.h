#pragma once
// The window unit ("窗口"): a top-level window built from the window's
// own item.

#include "forms/units/unit.h"

namespace forms {

namespace windowprop {
inline constexpr int kTitle = 8;
inline constexpr int kBorderStyle = 9;
inline constexpr int kBackground = 10;
inline constexpr int kPicture = 11;
inline constexpr int kIcon = 20;
inline constexpr int kControlBox = 15;
inline constexpr int kMaximizeBox = 16;
inline constexpr int kMinimizeBox = 17;
inline constexpr int kStartPosition = 18;
inline constexpr int kMovable = 19;
inline constexpr int kAlwaysOnTop = 29;
}  // namespace windowprop

/// Start positions (property 18).
namespace startpos {
inline constexpr int kStored = 0;
inline constexpr int kCentred = 1;
inline constexpr int kMinimized = 2;
inline constexpr int kMaximized = 3;
}  // namespace startpos

extern const UnitDescriptor kWindowDescriptor;

}  // namespace forms
