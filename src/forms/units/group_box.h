#pragma once
// The GroupBox unit ("分组框"): a captioned frame that holds controls.

#include "forms/units/unit.h"

namespace forms {

namespace groupprop {
inline constexpr int kCaption = 8;
inline constexpr int kUnknown9 = 9;
inline constexpr int kUnknown10 = 10;
inline constexpr int kUnknown11 = 11;
inline constexpr int kFont = 12;
}  // namespace groupprop

extern const UnitDescriptor kGroupBoxDescriptor;

}  // namespace forms
