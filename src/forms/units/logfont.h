#pragma once
// Stored fonts as the windowing layer takes them: the 60-byte record of
// forms/description/stored_font.h, mapped to and from a FontSpec.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "forms/description/stored_font.h"
#include "platform/types.h"

namespace forms {

/// The font a stored record describes; null for anything but 60 bytes (the
/// default GUI font then applies). The face ends at its first 0 byte.
std::optional<platform::FontSpec> FontFromLogFont(std::span<const std::uint8_t> bytes);
std::optional<platform::FontSpec> FontFromLogFont(const std::string& bytes);

/// The 60-byte record of a font (precision, quality and pitch bytes 0; the
/// face cut to 31 bytes and zero-filled).
std::string LogFontBytes(const platform::FontSpec& font);

}  // namespace forms
