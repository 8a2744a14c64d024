#pragma once
// Font properties: sub-fields of a stored 60-byte LOGFONTA record.

#include <cstdint>
#include <string>

#include "forms/description/stored_font.h"

namespace forms {

/// Font sub-field selectors (the sub-index of ReadProperty/WriteProperty).
namespace fontfield {
inline constexpr int kWhole = -1;  // a FontFields record
inline constexpr int kEscapement = 0;
inline constexpr int kBold = 1;
inline constexpr int kItalic = 2;
inline constexpr int kStrikeOut = 3;
inline constexpr int kUnderline = 4;
inline constexpr int kSize = 5;   // points
inline constexpr int kFace = 6;   // text
}  // namespace fontfield

/// The whole font as a read hands it out (a heap block the caller releases)
/// and a write takes it.
struct FontFields {
  std::int32_t escapement = 0;  // tenths of a degree
  std::int32_t bold = 0;
  std::int32_t italic = 0;
  std::int32_t strikeOut = 0;
  std::int32_t underline = 0;
  std::int32_t size = 0;        // points
  char face[kStoredFontFaceSize] = {};  // GBK, zero-terminated
};

/// The stored font bytes, or the default GUI font when they are not a
/// 60-byte record.
std::string FontOrDefault(const std::string& stored);
/// A sub-field's value (kFace: a heap text or null; kWhole: a FontFields block).
std::uint64_t ReadFontField(const std::string& logFont, int field);
/// The font with one sub-field (or all of them) replaced.
std::string WriteFontField(const std::string& logFont, int field, std::uint64_t value);

}  // namespace forms
