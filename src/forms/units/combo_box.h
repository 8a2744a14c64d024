#pragma once
// The ComboBox unit ("组合框"): a drop-down list; choosing an item raises
// event 0 with the new selection already in place.

#include "forms/units/unit.h"

namespace forms {

namespace comboprop {
inline constexpr int kStyle = 8;
inline constexpr int kContent = 9;
inline constexpr int kMaxLength = 10;
inline constexpr int kTextColour = 16;
inline constexpr int kBackground = 17;
inline constexpr int kFont = 18;
inline constexpr int kSelection = 19;
inline constexpr int kItems = 20;
}  // namespace comboprop

/// ComboBox styles (property 8).
namespace combostyle {
inline constexpr int kDropDown = 0;
inline constexpr int kSimple = 1;
inline constexpr int kDropDownList = 2;
}  // namespace combostyle

namespace comboevent {
inline constexpr int kItemChosen = 0;
}

/// No item selected.
inline constexpr int kNoSelection = -1;

extern const UnitDescriptor kComboBoxDescriptor;

}  // namespace forms
