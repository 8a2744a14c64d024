#pragma once
// Stored fonts are 60-byte LOGFONTA records: five little-endian i32
// (height, width, escapement, orientation, weight), eight bytes (italic,
// underline, strike-out, charset, output precision, clip precision,
// quality, pitch and family) and a 32-byte zero-terminated GBK face name.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/types.h"

namespace forms {

inline constexpr std::size_t kLogFontSize = 60;
inline constexpr std::size_t kLogFontFaceSize = 32;

/// Byte positions of the fields inside the record.
namespace logfont {
inline constexpr std::size_t kHeightAt = 0;
inline constexpr std::size_t kWidthAt = 4;
inline constexpr std::size_t kEscapementAt = 8;
inline constexpr std::size_t kOrientationAt = 12;
inline constexpr std::size_t kWeightAt = 16;
inline constexpr std::size_t kItalicAt = 20;
inline constexpr std::size_t kUnderlineAt = 21;
inline constexpr std::size_t kStrikeOutAt = 22;
inline constexpr std::size_t kCharsetAt = 23;
inline constexpr std::size_t kFaceAt = 28;
}  // namespace logfont

/// The font a stored record describes; null for anything but 60 bytes (the
/// default GUI font then applies). The face ends at its first 0 byte.
std::optional<platform::FontSpec> FontFromLogFont(std::span<const std::uint8_t> bytes);
std::optional<platform::FontSpec> FontFromLogFont(const std::string& bytes);

/// The 60-byte record of a font (precision, quality and pitch bytes 0; the
/// face cut to 31 bytes and zero-filled).
std::string LogFontBytes(const platform::FontSpec& font);

}  // namespace forms
