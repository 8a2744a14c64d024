#pragma once
// Plain types shared across the windowing layer's interface. No Qt here:
// platform headers include no toolkit header; only platform/*.cpp do.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// A rectangle in pixels: position relative to the parent's top-left
/// corner (a top-level window: the screen), then outer size.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
};

/// 0x00BBGGRR; kDefaultColour stands for the system's button-face colour
/// where a background uses it.
using Colour = std::uint32_t;
inline constexpr Colour kDefaultColour = 0xFF000000;

/// A stored font (the fields of a 60-byte LOGFONTA record). The face is GBK.
/// Width, orientation and charset are not drawn with (the toolkit has no
/// such settings, and every text is GBK); they keep the record whole, so
/// that forms::LogFontBytes gives back the bytes it was read from.
struct FontSpec {
  int height = 0;      // negative: character height in pixels
  int width = 0;
  int escapement = 0;  // tenths of a degree
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charset = 134;
  std::string face;    // GBK, e.g. "宋体"
};

/// Decoded pixels, 0xAARRGGBB rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
};

/// The standard cursor table (index 0 is the unit's default).
enum class CursorShape : int {
  Default = 0, Arrow, Cross, IBeam, Wait, Help, AppStarting, No, SizeAll,
  SizeNeSw, SizeNs, SizeNwSe, SizeWe, UpArrow, Hand,
};

/// What a custom-painted control is to assistive technology: a caption
/// (read as a label), a link (activated by assistive technology as by a
/// click), or a picture.
enum class AccessibleRole { Label, Link, Image };

/// Stored edge styles of edit boxes, labels and picture boxes.
enum class EdgeStyle : int {
  None = 0,
  Sunken = 1,
  RaisedFrame = 2,
  Thin = 3,
  SunkenInRaised = 4,
  SingleLine = 5,
};
/// Pixels an edge takes on each side; 0 for None and values outside the names.
constexpr int EdgeWidth(EdgeStyle edge) {
  switch (edge) {
    case EdgeStyle::Sunken: return 2;
    case EdgeStyle::RaisedFrame: return 3;
    case EdgeStyle::Thin: return 1;
    case EdgeStyle::SunkenInRaised: return 5;
    case EdgeStyle::SingleLine: return 1;
    default: return 0;
  }
}

/// Stored horizontal alignment; values outside the names align left.
enum class HorizontalAlignment : int { Left = 0, Centre = 1, Right = 2 };
/// Stored vertical alignment.
enum class VerticalAlignment : int { Top = 0, Centre = 1, Bottom = 2 };

/// Stored letter case of an edit box: what typed letters become.
enum class LetterCase : int { AsTyped = 0, Lower = 1, Upper = 2 };

/// Stored drop-down list styles: an editable field over a drop-down list, an
/// editable field over a list always shown, or a drop-down list only.
enum class ComboStyle : int { DropDown = 0, Simple = 1, DropDownList = 2 };

/// Modifier bits as the runtime reports them: 1 Ctrl, 2 Shift, 4 Alt.
namespace modifier {
inline constexpr int kCtrl = 1;
inline constexpr int kShift = 2;
inline constexpr int kAlt = 4;
}  // namespace modifier

}  // namespace platform
