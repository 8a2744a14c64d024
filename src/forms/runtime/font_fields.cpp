/*
 * Reads and writes single font properties on a stored font string by decoding the record, changing
 * one field and encoding it again, so untouched bytes survive. A string that does not decode as a
 * 60-byte record is treated as the default font: height -12, normal weight, GB2312 charset and the
 * default face. Reads return numbers, except face and whole-record reads, which return the address
 * of newly allocated memory as the integer.
 */
#include "forms/runtime/font_fields.h"

#include <cmath>
#include <cstring>

#include "forms/runtime/runtime_messages.h"
#include "values/memory.h"

namespace forms {
namespace {

// The stored record is edited field by field, so that the bytes no
// sub-field touches (precisions, quality, bytes after the face's terminator)
// stay as stored.

constexpr std::int32_t kBoldWeight = 700;
constexpr std::int32_t kNormalWeight = 400;
constexpr std::uint8_t kGb2312CharSet = 134;
constexpr std::int32_t kDefaultPixelHeight = -12;
// Point sizes convert at 96 pixels per inch: height -12 gives 12 * 72 / 96 = 9 points, and 9
// points gives back -12.
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr std::int32_t kFullCircle = 3600;

void PutFace(StoredFont& f, const std::string& face) {
  // An empty face, or one that does not fit with its terminator, gives 宋体.
  f.SetFace((face.empty() || face.size() >= kStoredFontFaceSize) ? kDefaultFontFace : face);
}

StoredFont DefaultFont() {
  StoredFont f;
  f.height = kDefaultPixelHeight;
  f.weight = kNormalWeight;
  f.charset = kGb2312CharSet;
  PutFace(f, kDefaultFontFace);
  return f;
}

/// The stored record's fields, or the default GUI font's.
StoredFont FieldsOrDefault(const std::string& stored) {
  if (auto font = DecodeStoredFont(std::string_view(stored))) return *font;
  return DefaultFont();
}

std::int32_t PointsFromHeight(std::int32_t height) {
  return static_cast<std::int32_t>(std::lround(std::abs(static_cast<double>(height)) * kPointsPerInch / kPixelsPerInch));
}

std::int32_t HeightFromPoints(std::int32_t points) {
  // Rounding applies both ways: 10 points stores as -13 (13.33 rounded), which reads back as 9.75,
  // rounded to 10.
  return -static_cast<std::int32_t>(std::lround(static_cast<double>(points) * kPixelsPerInch / kPointsPerInch));
}

// The sign is kept by %: 3700 gives 100, and -100 stays -100.
std::int32_t Escapement(std::int64_t value) {
  return static_cast<std::int32_t>(value % kFullCircle);
}

}  // namespace

std::string FontOrDefault(const std::string& stored) {
  // Only the length is checked; any other length becomes the encoded default record.
  if (stored.size() == kStoredFontSize) return stored;
  return EncodeStoredFontText(DefaultFont());
}

std::uint64_t ReadFontField(const std::string& stored, int field) {
  const StoredFont f = FieldsOrDefault(stored);
  switch (field) {
    case fontfield::kEscapement: return static_cast<std::uint32_t>(f.escapement);
    // Bold reads as 1 from weight 700 up, so a weight of 600 reads as not bold.
    case fontfield::kBold: return f.weight >= kBoldWeight ? 1 : 0;
    case fontfield::kItalic: return f.italic ? 1 : 0;
    case fontfield::kStrikeOut: return f.strikeOut ? 1 : 0;
    case fontfield::kUnderline: return f.underline ? 1 : 0;
    case fontfield::kSize: return static_cast<std::uint32_t>(PointsFromHeight(f.height));
    case fontfield::kFace: return reinterpret_cast<std::uintptr_t>(values::CopyTextResult(f.Face().c_str()));
    case fontfield::kWhole: {
      // The record is zeroed first, so any field or face byte not copied below stays 0.
      auto* record = static_cast<FontFields*>(values::MemoryAllocate(sizeof(FontFields)));
      *record = FontFields{};
      record->escapement = f.escapement;
      record->bold = f.weight >= kBoldWeight ? 1 : 0;
      record->italic = f.italic ? 1 : 0;
      record->strikeOut = f.strikeOut ? 1 : 0;
      record->underline = f.underline ? 1 : 0;
      record->size = PointsFromHeight(f.height);
      const std::string face = f.Face();
      std::memcpy(record->face, face.data(), face.size());
      return reinterpret_cast<std::uintptr_t>(record);
    }
    default: return 0;
  }
}

std::string WriteFontField(const std::string& stored, int field, std::uint64_t value) {
  StoredFont f = FieldsOrDefault(stored);
  // Number fields take the low 32 bits of value as signed; face and whole-record writes use the
  // full value as an address, and a null address is handled.
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(value));
  switch (field) {
    case fontfield::kEscapement: f.escapement = Escapement(low); break;
    // Clearing bold stores weight 0, which reads back as not bold.
    case fontfield::kBold: f.weight = low ? kBoldWeight : 0; break;
    case fontfield::kItalic: f.italic = low ? 1 : 0; break;
    case fontfield::kStrikeOut: f.strikeOut = low ? 1 : 0; break;
    case fontfield::kUnderline: f.underline = low ? 1 : 0; break;
    case fontfield::kSize: f.height = HeightFromPoints(low); break;
    case fontfield::kFace: PutFace(f, text ? std::string(text) : std::string()); break;
    case fontfield::kWhole: {
      // A null address leaves the fields as they were, but the record is still re-encoded, so a
      // stored string that did not decode comes back as the default.
      if (!text) break;
      FontFields record;
      std::memcpy(&record, text, sizeof record);
      f.escapement = Escapement(record.escapement);
      f.weight = record.bold ? kBoldWeight : 0;
      f.italic = record.italic ? 1 : 0;
      f.strikeOut = record.strikeOut ? 1 : 0;
      f.underline = record.underline ? 1 : 0;
      f.height = HeightFromPoints(record.size);
      // strnlen keeps the face from running past the field when it holds no zero.
      PutFace(f, std::string(record.face, strnlen(record.face, sizeof record.face)));
      break;
    }
    default: break;
  }
  return EncodeStoredFontText(f);
}

}  // namespace forms
