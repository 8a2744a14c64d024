#pragma once
// How wide a UTF-8 text stands on a terminal, for the aligned tables.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

/// Columns a UTF-8 text takes on a terminal: two for each character beyond
/// U+10FF (the captions are CJK and full-width), one for the others.
inline std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    width += length >= 3 ? 2 : 1;
    i += length;
  }
  return width;
}

/// `text` filled with spaces to `width` columns, on the left when `right`.
inline std::string Padded(std::string_view text, std::size_t width, bool right) {
  const std::size_t w = DisplayWidth(text);
  const std::string fill(w < width ? width - w : 0, ' ');
  return right ? fill + std::string(text) : std::string(text) + fill;
}

}  // namespace cli
