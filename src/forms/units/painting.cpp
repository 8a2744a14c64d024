/*
 * Drawing helpers shared by the painted units. Blend colours pass through BlendColours, which
 * drops kDefaultColour entries, before BlendAt, DrawBlendedFrame or FillBlend use them. DrawEdgeIn
 * and Shrink return the inner rectangle that later drawing works in.
 */
#include "forms/units/painting.h"

#include <algorithm>
#include <cmath>

namespace forms {

using platform::Colour;
using platform::Rect;

void DrawPicture(platform::Painter& painter, const Rect& area, const platform::Image& image, PictureMode mode) {
  if (image.empty() || area.width <= 0 || area.height <= 0) return;
  switch (mode) {
    case PictureMode::Stretch: painter.DrawImage(area, image, true); break;
    case PictureMode::Centre:
      // Offsets by half the size difference: a 60-wide picture in a 100-wide area starts 20 in,
      // and a larger picture starts left of the area.
      painter.DrawImage({area.left + (area.width - image.width) / 2, area.top + (area.height - image.height) / 2,
                         image.width, image.height},
                        image, false);
      break;
    case PictureMode::Tile:
      // Steps by the picture's size from the top-left corner, so the last row and column may run
      // past the area.
      for (int y = area.top; y < area.top + area.height; y += image.height)
        for (int x = area.left; x < area.left + area.width; x += image.width)
          painter.DrawImage({x, y, image.width, image.height}, image, false);
      break;
    default: painter.DrawImage({area.left, area.top, image.width, image.height}, image, false); break;
  }
}

Rect DrawEdgeIn(platform::Painter& painter, const Rect& area, platform::EdgeStyle edge) {
  const int width = platform::EdgeWidth(edge);
  // An edge style of zero width draws nothing and keeps the full area.
  if (width == 0) return area;
  painter.DrawEdge(area, edge);
  return Shrink(area, width);
}

std::vector<Colour> BlendColours(std::span<const Colour> colours) {
  std::vector<Colour> kept;
  for (Colour c : colours)
    if (c != platform::kDefaultColour) kept.push_back(c);
  return kept;
}

Colour BlendAt(std::span<const Colour> colours, double t) {
  // Example with three colours and t = 0.75: scaled is 1.5, so i = 1 and f = 0.5, halfway between
  // colours 1 and 2 in each channel byte. At t = 1, i is held at 1 with f = 1, which gives the
  // last colour. The top byte of the result stays 0.
  if (colours.size() == 1) return colours[0];
  t = std::clamp(t, 0.0, 1.0);
  const double scaled = t * double(colours.size() - 1);
  const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(scaled), colours.size() - 2);
  const double f = scaled - double(i);
  const Colour a = colours[i], b = colours[i + 1];
  Colour out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<Colour>(std::lround(ca + (cb - ca) * f)) << shift;
  }
  return out;
}

void DrawBlendedFrame(platform::Painter& painter, const Rect& area, int width, std::span<const Colour> colours) {
  for (int ring = 0; ring < width; ++ring) {
    const Rect r = Shrink(area, ring);
    if (r.width <= 0 || r.height <= 0) break;
    // Ring 0 takes the outer colour and ring width-1 the inner one, and the rings stop once
    // shrinking leaves nothing.
    const Colour c = BlendAt(colours, width > 1 ? double(ring) / (width - 1) : 0.0);
    painter.FillRect({r.left, r.top, r.width, 1}, c);
    painter.FillRect({r.left, r.top + r.height - 1, r.width, 1}, c);
    painter.FillRect({r.left, r.top, 1, r.height}, c);
    painter.FillRect({r.left + r.width - 1, r.top, 1, r.height}, c);
  }
}

void FillBlend(platform::Painter& painter, const Rect& area, std::span<const Colour> colours, bool horizontal) {
  const std::size_t parts = colours.size() - 1;
  const int extent = horizontal ? area.width : area.height;
  for (std::size_t i = 0; i < parts; ++i) {
    // Neighbouring colours share the extent equally: 100 pixels and three colours give spans 0–50
    // and 50–100.
    const int from = static_cast<int>(extent * i / parts);
    const int to = static_cast<int>(extent * (i + 1) / parts);
    const Rect r = horizontal ? Rect{area.left + from, area.top, to - from, area.height}
                              : Rect{area.left, area.top + from, area.width, to - from};
    if (r.width > 0 && r.height > 0) painter.FillGradient(r, colours[i], colours[i + 1], horizontal);
  }
}

Rect Shrink(const Rect& r, int by) {
  // Left and top still move by `by` even when the size is clamped to zero.
  return {r.left + by, r.top + by, std::max(0, r.width - 2 * by), std::max(0, r.height - 2 * by)};
}

}  // namespace forms
