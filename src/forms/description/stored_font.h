#pragma once
// The stored font: a 60-byte LOGFONTA record. Five little-endian i32
// (height, width, escapement, orientation, weight), eight bytes (italic,
// underline, strike-out, charset, output precision, clip precision,
// quality, pitch and family) and a 32-byte zero-terminated GBK face name.
// This is the one decoder and encoder of the record; the units, the
// runtime's font properties and the form compiler all go through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

inline constexpr std::size_t kStoredFontSize = 60;
inline constexpr std::size_t kStoredFontFaceSize = 32;
/// The face a font write falls back to when none (or too long a one) is
/// given: 宋体, in GBK, the face of every font the windows store.
inline constexpr char kDefaultFontFace[] = "\xcb\xce\xcc\xe5";

/// The record's fields. Decoding then encoding gives back the very bytes:
/// the flag bytes keep their stored values, and the bytes that no field
/// of the program reads (the precisions, quality, pitch and family, and
/// whatever follows the face's terminator) are kept as stored.
struct StoredFont {
  std::int32_t height = 0;  // negative: character height in pixels
  std::int32_t width = 0;
  std::int32_t escapement = 0;  // tenths of a degree
  std::int32_t orientation = 0;
  std::int32_t weight = 0;  // 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charset = 0;
  std::array<std::uint8_t, 4> rendering{};  // output precision, clip precision, quality, pitch and family
  std::array<std::uint8_t, kStoredFontFaceSize> face{};

  /// The face name up to its first 0 byte (all 32 bytes when there is none).
  std::string Face() const;
  /// Zero-fills the face field, then copies at most 31 bytes of `gbkFace`,
  /// so the name always ends in a terminator.
  void SetFace(std::string_view gbkFace);
};

/// The fields of a record; null unless `bytes` holds exactly 60 bytes.
std::optional<StoredFont> DecodeStoredFont(std::span<const std::uint8_t> bytes);
std::optional<StoredFont> DecodeStoredFont(std::string_view bytes);
/// The 60 bytes of a record.
std::vector<std::uint8_t> EncodeStoredFont(const StoredFont& font);
std::string EncodeStoredFontText(const StoredFont& font);

}  // namespace forms
