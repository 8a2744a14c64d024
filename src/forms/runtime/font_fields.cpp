#include "forms/runtime/font_fields.h"

#include <cmath>
#include <cstring>

#include "forms/runtime/runtime_messages.h"
#include "forms/units/logfont.h"
#include "values/memory.h"

namespace forms {
namespace {

// The stored record is edited byte by byte, so that the fields no sub-field
// touches (precisions, quality, bytes after the face's terminator) stay as
// stored.
using namespace logfont;

constexpr std::int32_t kBoldWeight = 700;
constexpr std::int32_t kNormalWeight = 400;
constexpr std::uint8_t kGb2312CharSet = 134;
constexpr std::int32_t kDefaultPixelHeight = -12;
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr std::int32_t kFullCircle = 3600;

std::int32_t Int32At(const std::string& f, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(f[pos + i]);
  return static_cast<std::int32_t>(v);
}

void PutInt32(std::string& f, std::size_t pos, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) f[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string FaceOf(const std::string& f) {
  const std::string field = f.substr(kFaceAt, kLogFontFaceSize);
  return field.substr(0, field.find('\0'));
}

void PutFace(std::string& f, const std::string& face) {
  // An empty face, or one that does not fit with its terminator, gives 宋体.
  const std::string chosen = (face.empty() || face.size() >= kLogFontFaceSize) ? messages::kDefaultFontFace : face;
  std::memset(f.data() + kFaceAt, 0, kLogFontFaceSize);
  std::memcpy(f.data() + kFaceAt, chosen.data(), chosen.size());
}

std::int32_t PointsFromHeight(std::int32_t height) {
  return static_cast<std::int32_t>(std::lround(std::abs(static_cast<double>(height)) * kPointsPerInch / kPixelsPerInch));
}

std::int32_t HeightFromPoints(std::int32_t points) {
  return -static_cast<std::int32_t>(std::lround(static_cast<double>(points) * kPixelsPerInch / kPointsPerInch));
}

std::int32_t Escapement(std::int64_t value) {
  return static_cast<std::int32_t>(value % kFullCircle);
}

}  // namespace

std::string FontOrDefault(const std::string& stored) {
  if (stored.size() == kLogFontSize) return stored;
  std::string f(kLogFontSize, '\0');
  PutInt32(f, kHeightAt, kDefaultPixelHeight);
  PutInt32(f, kWeightAt, kNormalWeight);
  f[kCharsetAt] = static_cast<char>(kGb2312CharSet);
  PutFace(f, messages::kDefaultFontFace);
  return f;
}

std::uint64_t ReadFontField(const std::string& stored, int field) {
  const std::string f = FontOrDefault(stored);
  switch (field) {
    case fontfield::kEscapement: return static_cast<std::uint32_t>(Int32At(f, kEscapementAt));
    case fontfield::kBold: return Int32At(f, kWeightAt) >= kBoldWeight ? 1 : 0;
    case fontfield::kItalic: return f[kItalicAt] ? 1 : 0;
    case fontfield::kStrikeOut: return f[kStrikeOutAt] ? 1 : 0;
    case fontfield::kUnderline: return f[kUnderlineAt] ? 1 : 0;
    case fontfield::kSize: return static_cast<std::uint32_t>(PointsFromHeight(Int32At(f, kHeightAt)));
    case fontfield::kFace: return reinterpret_cast<std::uintptr_t>(values::CopyTextResult(FaceOf(f).c_str()));
    case fontfield::kWhole: {
      auto* record = static_cast<FontFields*>(values::MemoryAllocate(sizeof(FontFields)));
      *record = FontFields{};
      record->escapement = Int32At(f, kEscapementAt);
      record->bold = Int32At(f, kWeightAt) >= kBoldWeight ? 1 : 0;
      record->italic = f[kItalicAt] ? 1 : 0;
      record->strikeOut = f[kStrikeOutAt] ? 1 : 0;
      record->underline = f[kUnderlineAt] ? 1 : 0;
      record->size = PointsFromHeight(Int32At(f, kHeightAt));
      const std::string face = FaceOf(f);
      std::memcpy(record->face, face.data(), face.size());
      return reinterpret_cast<std::uintptr_t>(record);
    }
    default: return 0;
  }
}

std::string WriteFontField(const std::string& stored, int field, std::uint64_t value) {
  std::string f = FontOrDefault(stored);
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(value));
  switch (field) {
    case fontfield::kEscapement: PutInt32(f, kEscapementAt, Escapement(low)); break;
    case fontfield::kBold: PutInt32(f, kWeightAt, low ? kBoldWeight : 0); break;
    case fontfield::kItalic: f[kItalicAt] = low ? 1 : 0; break;
    case fontfield::kStrikeOut: f[kStrikeOutAt] = low ? 1 : 0; break;
    case fontfield::kUnderline: f[kUnderlineAt] = low ? 1 : 0; break;
    case fontfield::kSize: PutInt32(f, kHeightAt, HeightFromPoints(low)); break;
    case fontfield::kFace: PutFace(f, text ? std::string(text) : std::string()); break;
    case fontfield::kWhole: {
      if (!text) break;
      FontFields record;
      std::memcpy(&record, text, sizeof record);
      PutInt32(f, kEscapementAt, Escapement(record.escapement));
      PutInt32(f, kWeightAt, record.bold ? kBoldWeight : 0);
      f[kItalicAt] = record.italic ? 1 : 0;
      f[kStrikeOutAt] = record.strikeOut ? 1 : 0;
      f[kUnderlineAt] = record.underline ? 1 : 0;
      PutInt32(f, kHeightAt, HeightFromPoints(record.size));
      PutFace(f, std::string(record.face, strnlen(record.face, sizeof record.face)));
      break;
    }
    default: break;
  }
  return f;
}

}  // namespace forms
