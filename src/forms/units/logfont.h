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

/// The font a stored record describes; null for anything but 60 bytes (the
/// default GUI font then applies). The face ends at its first 0 byte.
std::optional<platform::FontSpec> FontFromLogFont(std::span<const std::uint8_t> bytes);
std::optional<platform::FontSpec> FontFromLogFont(const std::string& bytes);

/// The 60-byte record of a font (precision, quality and pitch bytes 0; the
/// face cut to 31 bytes and zero-filled).
std::string LogFontBytes(const platform::FontSpec& font);

}  // namespace forms
