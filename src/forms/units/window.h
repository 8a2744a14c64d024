/*
 * Fixes the window unit's property indices, 8 to 31, in the order of the property table in
 * window.cpp. It also names the four start-position choices of property 18 and declares the
 * descriptor that ties the indices, the table and the factory together.
 */
#pragma once
// The window unit ("窗口"): a top-level window built from the window's
// own item.

#include "forms/units/unit.h"

namespace forms {

namespace windowprop {
// Each index equals the entry's position in the full table, after the eight common properties, so
// changing one value means reordering the table too.
inline constexpr int kTitle = 8;
inline constexpr int kBorderStyle = 9;
inline constexpr int kBackground = 10;
inline constexpr int kPicture = 11;
inline constexpr int kPictureMode = 12;
inline constexpr int kUnknown13 = 13;
inline constexpr int kUnknown14 = 14;
inline constexpr int kControlBox = 15;
inline constexpr int kMaximizeBox = 16;
inline constexpr int kMinimizeBox = 17;
inline constexpr int kStartPosition = 18;
inline constexpr int kMovable = 19;
inline constexpr int kIcon = 20;
inline constexpr int kUnknown21 = 21;
inline constexpr int kUnknown22 = 22;
inline constexpr int kUnknown23 = 23;
inline constexpr int kUnknown24 = 24;
inline constexpr int kUnknown25 = 25;
inline constexpr int kUnknown26 = 26;
inline constexpr int kUnknown27 = 27;
inline constexpr int kUnknown28 = 28;
inline constexpr int kAlwaysOnTop = 29;
inline constexpr int kUnknown30 = 30;
inline constexpr int kUnknown31 = 31;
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
