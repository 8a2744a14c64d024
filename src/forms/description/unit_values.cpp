/*
 * Turns a unit's stored bytes into one variant per property index and back again, walking the
 * layout's field list in the same order both ways. Decoding reads a version word, refuses versions
 * above the layout's maximum, then reads each field present for that version. Encoding writes the
 * version the values carry, followed by the same fields. The typed accessors return the value, or
 * a zero or a shared empty object when the index is out of range or holds another kind, so callers
 * need not inspect the variant.
 */
#include "forms/description/unit_values.h"

#include "forms/description/byte_stream.h"

namespace forms {
namespace {

// Static empties let the accessors and WriteField hand out a reference even when no value exists.
const UnitBytes kNoBytes;
const std::string kNoText;
const UnitTextList kNoTexts;

UnitValue ZeroValue(FieldEncoding encoding) {
  switch (encoding) {
    case FieldEncoding::U32:
    case FieldEncoding::U16:
      // U16 fields are held as uint32 too, so Number serves both.
      return std::uint32_t{0};
    case FieldEncoding::CountedBytes:
      return UnitBytes{};
    case FieldEncoding::CountedText:
      return std::string{};
    case FieldEncoding::TextList:
      return UnitTextList{};
  }
  return std::monostate{};
}

bool ReadField(ByteReader& reader, FieldEncoding encoding, UnitValue& out) {
  switch (encoding) {
    case FieldEncoding::U32: {
      std::uint32_t value = 0;
      // On failure out keeps its previous value and the decoder stops reading.
      if (!reader.ReadU32(value)) return false;
      out = value;
      return true;
    }
    case FieldEncoding::U16: {
      std::uint16_t value = 0;
      if (!reader.ReadU16(value)) return false;
      out = std::uint32_t{value};
      return true;
    }
    case FieldEncoding::CountedBytes: {
      std::span<const std::uint8_t> bytes;
      if (!reader.ReadCountedBytes(bytes)) return false;
      out = UnitBytes(bytes.begin(), bytes.end());
      return true;
    }
    case FieldEncoding::CountedText: {
      std::string text;
      if (!reader.ReadCountedText(text)) return false;
      out = std::move(text);
      return true;
    }
    case FieldEncoding::TextList: {
      UnitTextList texts;
      if (!reader.ReadTextList(texts)) return false;
      out = std::move(texts);
      return true;
    }
  }
  return false;
}

template <typename T>
const T* As(const UnitValue& value) {
  return std::get_if<T>(&value);
}

void WriteField(ByteWriter& writer, FieldEncoding encoding, const UnitValue& value) {
  switch (encoding) {
    case FieldEncoding::U32: {
      const auto* number = As<std::uint32_t>(value);
      writer.U32(number ? *number : 0);
      break;
    }
    case FieldEncoding::U16: {
      const auto* number = As<std::uint32_t>(value);
      // Only the low 16 bits are written: a stored 0x12345 goes out as 0x2345.
      writer.U16(static_cast<std::uint16_t>(number ? *number : 0));
      break;
    }
    case FieldEncoding::CountedBytes: {
      const auto* bytes = As<UnitBytes>(value);
      writer.CountedBytes(bytes ? *bytes : kNoBytes);
      break;
    }
    case FieldEncoding::CountedText: {
      const auto* text = As<std::string>(value);
      writer.CountedText(text ? *text : kNoText);
      break;
    }
    case FieldEncoding::TextList: {
      const auto* texts = As<UnitTextList>(value);
      writer.TextList(texts ? *texts : kNoTexts);
      break;
    }
  }
}

}  // namespace

std::uint32_t UnitValues::Number(int property) const {
  if (property < 0 || static_cast<std::size_t>(property) >= byProperty.size()) return 0;
  const auto* number = As<std::uint32_t>(byProperty[property]);
  return number ? *number : 0;
}

const UnitBytes& UnitValues::Bytes(int property) const {
  if (property < 0 || static_cast<std::size_t>(property) >= byProperty.size()) return kNoBytes;
  const auto* bytes = As<UnitBytes>(byProperty[property]);
  return bytes ? *bytes : kNoBytes;
}

const std::string& UnitValues::Text(int property) const {
  if (property < 0 || static_cast<std::size_t>(property) >= byProperty.size()) return kNoText;
  const auto* text = As<std::string>(byProperty[property]);
  return text ? *text : kNoText;
}

const UnitTextList& UnitValues::TextList(int property) const {
  if (property < 0 || static_cast<std::size_t>(property) >= byProperty.size()) return kNoTexts;
  const auto* texts = As<UnitTextList>(byProperty[property]);
  return texts ? *texts : kNoTexts;
}

UnitValues DefaultUnitValues(const UnitLayout& layout) {
  UnitValues values;
  // Indices 0..7 and any index that no field backs stay monostate; a field whose index lies
  // outside the count is skipped.
  values.byProperty.resize(static_cast<std::size_t>(layout.propertyCount));
  for (const UnitField& field : layout.fields)
    if (field.property >= 0 && field.property < layout.propertyCount)
      values.byProperty[field.property] = ZeroValue(field.encoding);
  return values;
}

UnitDecodeResult DecodeUnitData(const UnitLayout& layout, std::span<const std::uint8_t> data) {
  UnitDecodeResult result;
  result.values = DefaultUnitValues(layout);
  // Empty data is not an error: the values stay at their defaults with stored false.
  if (data.empty()) return result;

  ByteReader reader(data);
  std::uint32_t version = 0;
  if (!reader.ReadU32(version)) {
    // errorOffset stays 0, since the version word is at the start.
    result.error = UnitDataError::Truncated;
    return result;
  }
  if (version > static_cast<std::uint32_t>(layout.maxVersion)) {
    result.error = UnitDataError::VersionTooNew;
    return result;
  }
  // stored is set before any field is read, so a Truncated result still carries the version and
  // the fields read so far.
  result.values.stored = true;
  result.values.version = version;
  for (const UnitField& field : layout.fields) {
    if (!FieldPresent(field, version)) continue;
    UnitValue value;
    if (!ReadField(reader, field.encoding, value)) {
      result.error = UnitDataError::Truncated;
      result.errorOffset = reader.FailOffset();
      return result;
    }
    // A field with an index outside the count is still read, to keep the position, but its value
    // is dropped.
    if (field.property >= 0 && field.property < layout.propertyCount)
      result.values.byProperty[field.property] = std::move(value);
  }
  // Trailing bytes leave every field decoded; only the error marks the result.
  if (!reader.AtEnd()) {
    result.error = UnitDataError::TrailingBytes;
    result.errorOffset = reader.Offset();
  }
  return result;
}

std::vector<std::uint8_t> EncodeUnitData(const UnitLayout& layout, const UnitValues& values) {
  // Mirrors the decoder's empty-data case, so default values round-trip to empty data.
  if (!values.stored) return {};
  ByteWriter writer;
  writer.U32(values.version);
  // A field whose index lies beyond byProperty is written from this monostate, which WriteField
  // turns into the field's zero.
  static const UnitValue kNone;
  for (const UnitField& field : layout.fields) {
    if (!FieldPresent(field, values.version)) continue;
    const bool inRange = field.property >= 0 && static_cast<std::size_t>(field.property) < values.byProperty.size();
    WriteField(writer, field.encoding, inRange ? values.byProperty[field.property] : kNone);
  }
  return writer.Take();
}

}  // namespace forms
