#include "forms/units/logfont.h"

#include <algorithm>

namespace forms {
namespace {

using namespace logfont;

std::int32_t LoadI32(std::span<const std::uint8_t> b, std::size_t pos) {
  const std::uint32_t v = std::uint32_t(b[pos]) | std::uint32_t(b[pos + 1]) << 8 |
                          std::uint32_t(b[pos + 2]) << 16 | std::uint32_t(b[pos + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

void PutI32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

std::optional<platform::FontSpec> FontFromLogFont(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kLogFontSize) return std::nullopt;
  platform::FontSpec font;
  font.height = LoadI32(bytes, kHeightAt);
  font.width = LoadI32(bytes, kWidthAt);
  font.escapement = LoadI32(bytes, kEscapementAt);
  font.orientation = LoadI32(bytes, kOrientationAt);
  font.weight = LoadI32(bytes, kWeightAt);
  font.italic = bytes[kItalicAt] != 0;
  font.underline = bytes[kUnderlineAt] != 0;
  font.strikeOut = bytes[kStrikeOutAt] != 0;
  font.charset = bytes[kCharsetAt];
  const auto face = bytes.subspan(kFaceAt, kLogFontFaceSize);
  const auto end = std::find(face.begin(), face.end(), std::uint8_t{0});
  font.face.assign(face.begin(), end);
  return font;
}

std::optional<platform::FontSpec> FontFromLogFont(const std::string& bytes) {
  return FontFromLogFont(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string LogFontBytes(const platform::FontSpec& font) {
  std::string out;
  out.reserve(kLogFontSize);
  PutI32(out, font.height);
  PutI32(out, font.width);
  PutI32(out, font.escapement);
  PutI32(out, font.orientation);
  PutI32(out, font.weight);
  out.push_back(font.italic ? 1 : 0);
  out.push_back(font.underline ? 1 : 0);
  out.push_back(font.strikeOut ? 1 : 0);
  out.push_back(static_cast<char>(font.charset));
  out.append(4, '\0');  // output precision, clip precision, quality, pitch and family
  std::string face = font.face.substr(0, std::min(font.face.size(), kLogFontFaceSize - 1));
  face.resize(kLogFontFaceSize, '\0');
  out += face;
  return out;
}

}  // namespace forms
