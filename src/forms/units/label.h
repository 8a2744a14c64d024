#pragma once
// The Label unit ("标签"): a custom-painted caption with borders, blended
// frames and backgrounds, and text effects.

#include "forms/units/unit.h"

namespace forms {

namespace labelprop {
inline constexpr int kCaption = 8;
inline constexpr int kTextEffect = 9;
inline constexpr int kBorderStyle = 10;
inline constexpr int kFrameWidth = 11;
inline constexpr int kFrameColour1 = 12;
inline constexpr int kFrameColour2 = 13;
inline constexpr int kFrameColour3 = 14;
inline constexpr int kFont = 15;
inline constexpr int kTextColour = 16;
inline constexpr int kBackground = 17;
inline constexpr int kPicture = 18;
inline constexpr int kPictureMode = 19;
inline constexpr int kBlendedBackground = 20;
inline constexpr int kBlendColour1 = 21;
inline constexpr int kBlendColour2 = 22;
inline constexpr int kBlendColour3 = 23;
inline constexpr int kHorizontalAlignment = 24;
inline constexpr int kWordWrap = 25;
inline constexpr int kVerticalAlignment = 26;
inline constexpr int kUnknown27 = 27;
inline constexpr int kUnknown28 = 28;
}  // namespace labelprop

/// Label border style 6: a blended frame instead of an edge.
inline constexpr int kLabelBlendedFrame = 6;
/// Label blended background (property 20); a non-zero value without a name
/// runs left to right.
enum class LabelBlend : int { None = 0, LeftToRight = 1, TopToBottom = 2 };

extern const UnitDescriptor kLabelDescriptor;

/// How often a Label unit has painted itself; -1 for any other unit.
int LabelPaintCount(const UnitObject& unit);

}  // namespace forms
