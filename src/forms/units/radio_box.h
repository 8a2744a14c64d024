#pragma once
// The RadioBox unit ("单选框"): radio buttons of one parent form a group;
// a click raises event 0.

#include "forms/units/unit.h"

namespace forms {

namespace radioprop {
inline constexpr int kPicture = 8;
inline constexpr int kPushLook = 9;
inline constexpr int kFlat = 10;
inline constexpr int kCaption = 11;
inline constexpr int kTextLeft = 12;
inline constexpr int kHorizontalAlignment = 13;
inline constexpr int kVerticalAlignment = 14;
inline constexpr int kTextColour = 15;
inline constexpr int kBackground = 16;
inline constexpr int kFont = 17;
inline constexpr int kChecked = 18;
}  // namespace radioprop

namespace radioevent {
inline constexpr int kClicked = 0;
}

extern const UnitDescriptor kRadioBoxDescriptor;

}  // namespace forms
