#pragma once
// The PicBox unit ("图片框"): a container that shows a JPEG picture.

#include "forms/units/unit.h"

namespace forms {

namespace picprop {
inline constexpr int kBorderStyle = 8;
inline constexpr int kBackground = 9;
inline constexpr int kPicture = 10;
inline constexpr int kPictureMode = 11;
inline constexpr int kUnknown12 = 12;
inline constexpr int kUnknown13 = 13;
inline constexpr int kUnknown14 = 14;
}  // namespace picprop

extern const UnitDescriptor kPicBoxDescriptor;

}  // namespace forms
