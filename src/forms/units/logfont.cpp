/*
 * Maps the stored 60-byte font record to and from the FontSpec the windowing layer draws with; the
 * record itself is read by DecodeStoredFont and written by EncodeStoredFontText.
 */
#include "forms/units/logfont.h"

namespace forms {
namespace {

std::optional<platform::FontSpec> SpecOf(const std::optional<StoredFont>& stored) {
  // A record that does not decode gives null, so callers use the default font; each flag byte
  // counts as true for any non-zero value.
  if (!stored) return std::nullopt;
  platform::FontSpec font;
  font.height = stored->height;
  font.width = stored->width;
  font.escapement = stored->escapement;
  font.orientation = stored->orientation;
  font.weight = stored->weight;
  font.italic = stored->italic != 0;
  font.underline = stored->underline != 0;
  font.strikeOut = stored->strikeOut != 0;
  font.charset = stored->charset;
  font.face = stored->Face();
  return font;
}

}  // namespace

std::optional<platform::FontSpec> FontFromLogFont(std::span<const std::uint8_t> bytes) {
  return SpecOf(DecodeStoredFont(bytes));
}

std::optional<platform::FontSpec> FontFromLogFont(const std::string& bytes) {
  return SpecOf(DecodeStoredFont(std::string_view(bytes)));
}

// Writes each flag as 1 or 0 and narrows the charset to one byte, so only a byte-sized charset
// survives a round trip.
std::string LogFontBytes(const platform::FontSpec& font) {
  StoredFont stored;
  stored.height = font.height;
  stored.width = font.width;
  stored.escapement = font.escapement;
  stored.orientation = font.orientation;
  stored.weight = font.weight;
  stored.italic = font.italic ? 1 : 0;
  stored.underline = font.underline ? 1 : 0;
  stored.strikeOut = font.strikeOut ? 1 : 0;
  stored.charset = static_cast<std::uint8_t>(font.charset);
  stored.SetFace(font.face);
  return EncodeStoredFontText(stored);
}

}  // namespace forms
