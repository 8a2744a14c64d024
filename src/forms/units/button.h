#pragma once
// The Button unit ("按钮"): a push button; a click raises its event 0.

#include "forms/units/unit.h"

namespace forms {

namespace buttonprop {
inline constexpr int kPicture = 8;
inline constexpr int kUnknown9 = 9;
inline constexpr int kCaption = 10;
inline constexpr int kUnknown11 = 11;
inline constexpr int kUnknown12 = 12;
inline constexpr int kFont = 13;
}  // namespace buttonprop

namespace buttonevent {
inline constexpr int kClicked = 0;
}

extern const UnitDescriptor kButtonDescriptor;

}  // namespace forms
