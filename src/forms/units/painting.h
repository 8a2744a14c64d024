#pragma once
// Drawing shared by the custom-painted units (Label, PicBox, HyperLinker).

#include <span>
#include <vector>

#include "platform/painter.h"
#include "platform/types.h"

namespace forms {

/// How a picture fills its area (the stored picture mode properties).
enum class PictureMode : int {
  TopLeft = 0,  // own size at the top-left corner
  Stretch = 1,  // scaled to the whole area
  Centre = 2,   // own size, centred
  Tile = 3,     // own size, repeated
};

void DrawPicture(platform::Painter& painter, const platform::Rect& area, const platform::Image& image,
                 PictureMode mode);

/// Draws `edge` along the inside of `area` and returns what is left inside it.
platform::Rect DrawEdgeIn(platform::Painter& painter, const platform::Rect& area, platform::EdgeStyle edge);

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
