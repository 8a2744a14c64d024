#pragma once
// Drawing shared by the custom-painted units (Label, PicBox, HyperLinker).

#include <span>
#include <vector>

#include "platform/painter.h"
#include "platform/types.h"

namespace forms {

/// How a picture fills its area (the picture mode properties).
namespace picturemode {
inline constexpr int kTopLeft = 0;   // own size at the top-left corner
inline constexpr int kStretch = 1;   // scaled to the whole area
inline constexpr int kCentre = 2;    // own size, centred
inline constexpr int kTile = 3;      // own size, repeated
}  // namespace picturemode

void DrawPicture(platform::Painter& painter, const platform::Rect& area, const platform::Image& image, int mode);

/// The colours of a blend that are not kDefaultColour, in order.
std::vector<platform::Colour> BlendColours(std::span<const platform::Colour> colours);

/// The colour a fraction t (0..1) along a run of colours (at least one).
platform::Colour BlendAt(std::span<const platform::Colour> colours, double t);

/// A frame `width` pixels wide inside `area`, each ring one step of the
/// blend from the outer colour to the inner one (at least two colours).
void DrawBlendedFrame(platform::Painter& painter, const platform::Rect& area, int width,
                      std::span<const platform::Colour> colours);

/// Fills `area` with the blend of `colours` (at least two), left to right
/// when `horizontal`, else top to bottom.
void FillBlend(platform::Painter& painter, const platform::Rect& area, std::span<const platform::Colour> colours,
               bool horizontal);

/// `r` shrunk by `by` pixels on every side (never below zero size).
platform::Rect Shrink(const platform::Rect& r, int by);

}  // namespace forms
