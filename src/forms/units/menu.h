#pragma once
// The menu unit ("菜单"): menu items have no control of their own; the
// runtime builds them into the window's menu bar. The descriptor carries
// the four item properties.

#include "forms/units/unit.h"

namespace forms {

/// Menu item properties (menu items have no common properties).
namespace menuprop {
inline constexpr int kCaption = 0;
inline constexpr int kChecked = 1;
inline constexpr int kDisabled = 2;
inline constexpr int kVisible = 3;  // stored inverted as the hidden bit
}  // namespace menuprop

extern const UnitDescriptor kMenuDescriptor;

}  // namespace forms
