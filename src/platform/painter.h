#pragma once
// The small painter that custom-painted controls draw with.

#include <string>

#include "platform/types.h"

namespace platform {

class PainterImpl;

class Painter {
 public:
  explicit Painter(PainterImpl& impl) : impl_(impl) {}

  Rect ClientRect() const;
  /// kDefaultColour fills with the button-face colour.
  void FillRect(const Rect& r, Colour colour);
  /// A gradient from `from` to `to` (horizontal when `horizontal`).
  void FillGradient(const Rect& r, Colour from, Colour to, bool horizontal);
  /// Draws the edge along the inside of `r`; None (or an unnamed value)
  /// draws nothing. EdgeWidth tells how much of `r` it takes.
  void DrawEdge(const Rect& r, EdgeStyle edge);
  enum TextFlags : int {
    kLeft = 0, kCentre = 1, kRight = 2,
    kTop = 0, kVCentre = 4, kBottom = 8,
    kWordWrap = 16, kSingleLine = 32, kUnderline = 64,
  };
  /// Transparent background; null font: the default GUI font.
  void DrawText(const Rect& r, const std::string& gbk, const FontSpec* font, Colour colour, int flags);
  /// Draws the image scaled to `r` (stretch) or at its own size (`stretch` false).
  void DrawImage(const Rect& r, const Image& image, bool stretch);

 private:
  PainterImpl& impl_;
};

}  // namespace platform
