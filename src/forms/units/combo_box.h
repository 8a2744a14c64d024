#pragma once
// The ComboBox unit ("组合框"): a drop-down list; choosing an item raises
// event 0 with the new selection already in place.

#include "forms/units/unit.h"
#include "platform/types.h"

namespace forms {

namespace comboprop {
inline constexpr int kStyle = 8;
inline constexpr int kContent = 9;
inline constexpr int kMaxLength = 10;
inline constexpr int kSelectionStart = 11;
inline constexpr int kSelectionLength = 12;
inline constexpr int kUnknown13 = 13;
inline constexpr int kUnknown14 = 14;
inline constexpr int kUnknown15 = 15;
inline constexpr int kTextColour = 16;
inline constexpr int kBackground = 17;
inline constexpr int kFont = 18;
inline constexpr int kSelection = 19;
inline constexpr int kItems = 20;
inline constexpr int kUnknown21 = 21;
inline constexpr int kUnknown22 = 22;
inline constexpr int kUnknown23 = 23;
inline constexpr int kUnknown24 = 24;
}  // namespace comboprop

/// ComboBox styles (property 8) as stored numbers, named by platform::ComboStyle.
namespace combostyle {
inline constexpr int kDropDown = static_cast<int>(platform::ComboStyle::DropDown);
inline constexpr int kSimple = static_cast<int>(platform::ComboStyle::Simple);
inline constexpr int kDropDownList = static_cast<int>(platform::ComboStyle::DropDownList);
}  // namespace combostyle

namespace comboevent {
inline constexpr int kItemChosen = 0;
}

/// No item selected.
inline constexpr int kNoSelection = -1;

extern const UnitDescriptor kComboBoxDescriptor;

}  // namespace forms
