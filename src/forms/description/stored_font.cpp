/*
 * Converts between the 60-byte stored font record and StoredFont, reading and writing the fields
 * in one fixed order, so decoding and then encoding gives back the same bytes. The text overloads
 * only reinterpret the bytes as chars.
 */
#include "forms/description/stored_font.h"

#include <algorithm>

#include "forms/description/byte_stream.h"

namespace forms {

std::string StoredFont::Face() const {
  // The search stops at the first zero, so bytes after the terminator are left out here but stay
  // in the array.
  const auto end = std::find(face.begin(), face.end(), std::uint8_t{0});
  return std::string(face.begin(), end);
}

void StoredFont::SetFace(std::string_view gbkFace) {
  face.fill(0);
  // Keeping one byte back leaves the last byte zero from the fill: a 40-byte name keeps only its
  // first 31 bytes.
  const std::string_view name = gbkFace.substr(0, face.size() - 1);
  std::copy(name.begin(), name.end(), face.begin());
}

std::optional<StoredFont> DecodeStoredFont(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kStoredFontSize) return std::nullopt;
  ByteReader reader(bytes);
  StoredFont font;
  for (std::int32_t* field : {&font.height, &font.width, &font.escapement, &font.orientation, &font.weight})
    reader.ReadI32(*field);
  std::span<const std::uint8_t> flags, rendering, face;
  reader.ReadBytes(4, flags);
  reader.ReadBytes(font.rendering.size(), rendering);
  reader.ReadBytes(font.face.size(), face);
  // The spans are used only after this check; 20 + 4 + 4 + 32 bytes make up the 60.
  if (reader.Failed() || !reader.AtEnd()) return std::nullopt;
  font.italic = flags[0];
  font.underline = flags[1];
  font.strikeOut = flags[2];
  font.charset = flags[3];
  std::copy(rendering.begin(), rendering.end(), font.rendering.begin());
  std::copy(face.begin(), face.end(), font.face.begin());
  return font;
}

std::optional<StoredFont> DecodeStoredFont(std::string_view bytes) {
  return DecodeStoredFont(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> EncodeStoredFont(const StoredFont& font) {
  ByteWriter writer;
  for (std::int32_t field : {font.height, font.width, font.escapement, font.orientation, font.weight})
    writer.I32(field);
  const std::uint8_t flags[] = {font.italic, font.underline, font.strikeOut, font.charset};
  writer.Bytes(flags);
  writer.Bytes(font.rendering);
  writer.Bytes(font.face);
  return writer.Take();
}

std::string EncodeStoredFontText(const StoredFont& font) {
  const std::vector<std::uint8_t> bytes = EncodeStoredFont(font);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace forms
