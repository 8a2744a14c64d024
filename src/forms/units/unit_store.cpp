/*
 * Holds one unit's properties in decoded form. Fields the layout backs live in values_ by property
 * index, and indices no field backs live in unbacked_ as raw PropertyValues. Load finds the
 * layout, decodes the data and sizes both vectors to the layout's property count. Most getters and
 * setters first look up the index's field and dispatch on its encoding; Set converts a raw value
 * to that encoding and reports whether it changed. Encode hands the values back to the layout
 * encoder, and the text-list helpers convert between the byte form carried in PropertyValue and a
 * vector of strings.
 */
#include "forms/units/unit_store.h"

#include "forms/description/byte_stream.h"

namespace forms {

// Null for an unknown unit code or refused data; empty data is not refused here, and NeedsDefaults
// reports it afterwards.
std::optional<UnitStore> UnitStore::Load(UnitCode unitCode, std::span<const std::uint8_t> data) {
  const UnitLayout* layout = FindUnitLayout(unitCode);
  if (layout == nullptr) return std::nullopt;
  UnitDecodeResult decoded = DecodeUnitData(*layout, data);
  if (!decoded.ok()) return std::nullopt;
  return UnitStore(*layout, std::move(decoded.values));
}

UnitStore::UnitStore(const UnitLayout& layout, UnitValues values)
    : layout_(&layout), values_(std::move(values)) {
  // Both vectors cover every property index, so checks against unbacked_.size() also bound
  // byProperty.
  values_.byProperty.resize(static_cast<std::size_t>(layout.propertyCount));
  unbacked_.resize(static_cast<std::size_t>(layout.propertyCount));
}

void UnitStore::MarkStored() {
  values_.stored = true;
  // The newest version is used, so defaults the unit sets are saved in the current layout.
  values_.version = static_cast<std::uint32_t>(layout_->maxVersion);
}

// Linear search over the fields on each access; an index with no field counts as unbacked.
const UnitField* UnitStore::FieldOf(int property) const {
  for (const UnitField& field : layout_->fields)
    if (field.property == property) return &field;
  return nullptr;
}

// An unbacked index out of range reads 0; an unbacked number keeps only its low 32 bits here.
std::uint32_t UnitStore::Number(int property) const {
  if (FieldOf(property) == nullptr) {
    if (property < 0 || property >= static_cast<int>(unbacked_.size())) return 0;
    return static_cast<std::uint32_t>(unbacked_[static_cast<std::size_t>(property)].number);
  }
  return values_.Number(property);
}

std::string UnitStore::Bytes(int property) const {
  const UnitField* field = FieldOf(property);
  if (field == nullptr) {
    if (property < 0 || property >= static_cast<int>(unbacked_.size())) return {};
    return unbacked_[static_cast<std::size_t>(property)].bytes;
  }
  // Numeric fields read as empty bytes.
  if (field->encoding == FieldEncoding::CountedText) return values_.Text(property);
  if (field->encoding == FieldEncoding::CountedBytes) {
    const UnitBytes& b = values_.Bytes(property);
    return std::string(b.begin(), b.end());
  }
  return {};
}

// Reads values_ directly, without checking the field's encoding.
std::vector<std::string> UnitStore::TextList(int property) const {
  return values_.TextList(property);
}

// Goes through Set, so the usual conversion to the field's encoding applies; the changed flag is
// dropped.
void UnitStore::SetNumber(int property, std::uint32_t value) {
  Set(property, PropertyValue::Number(value));
}

void UnitStore::SetBytes(int property, std::string bytes) {
  Set(property, PropertyValue::Bytes(std::move(bytes)));
}

// Unlike Set, this accepts only a text-list field; for any other index it leaves the store
// unchanged and reports nothing.
void UnitStore::SetTextList(int property, std::vector<std::string> texts) {
  const UnitField* field = FieldOf(property);
  if (field == nullptr || field->encoding != FieldEncoding::TextList) return;
  values_.byProperty[static_cast<std::size_t>(property)] = std::move(texts);
}

PropertyValue UnitStore::Get(int property) const {
  const UnitField* field = FieldOf(property);
  if (field == nullptr) {
    if (property < 0 || property >= static_cast<int>(unbacked_.size())) return {};
    return unbacked_[static_cast<std::size_t>(property)];
  }
  switch (field->encoding) {
    case FieldEncoding::U32:
    case FieldEncoding::U16:
      return PropertyValue::Number(values_.Number(property));
    case FieldEncoding::CountedBytes:
    case FieldEncoding::CountedText:
      return PropertyValue::Bytes(Bytes(property));
    // Lists leave as their encoded bytes, the same form Set decodes.
    case FieldEncoding::TextList:
      return PropertyValue::Bytes(EncodeTextList(values_.TextList(property)));
  }
  return {};
}

bool UnitStore::Set(int property, const PropertyValue& value) {
  // An out-of-range index stores nothing and reports no change.
  if (property < 0 || property >= static_cast<int>(unbacked_.size())) return false;
  const auto slot = static_cast<std::size_t>(property);
  const UnitField* field = FieldOf(property);
  if (field == nullptr) {
    PropertyValue& old = unbacked_[slot];
    // Unbacked values are compared on both number and bytes, so a difference in either counts as a
    // change.
    const bool changed = old.number != value.number || old.bytes != value.bytes;
    old = value;
    return changed;
  }
  UnitValue next;
  switch (field->encoding) {
    case FieldEncoding::U32:
      next = static_cast<std::uint32_t>(value.number);
      break;
    // Only the low 16 bits are kept: 0x12345 stores 0x2345.
    case FieldEncoding::U16:
      next = static_cast<std::uint32_t>(value.number & 0xFFFFu);
      break;
    case FieldEncoding::CountedBytes:
      next = UnitBytes(value.bytes.begin(), value.bytes.end());
      break;
    case FieldEncoding::CountedText:
      next = value.bytes;
      break;
    // Malformed list bytes store an empty list rather than failing; empty bytes also give an empty
    // list.
    case FieldEncoding::TextList: {
      auto texts = DecodeTextList(value.bytes);
      next = texts ? std::move(*texts) : UnitTextList{};
      break;
    }
  }
  UnitValue& old = values_.byProperty[slot];
  // An equal value leaves the store untouched and returns false, which callers use to skip
  // updating the control.
  if (old == next) return false;
  old = std::move(next);
  return true;
}

std::vector<std::uint8_t> UnitStore::Encode() const { return EncodeUnitData(*layout_, values_); }

std::string DisplayText(const std::string& stored) {
  // "ab\0cd" shows as "ab"; text without a 0 byte is kept whole.
  const auto end = stored.find('\0');
  return end == std::string::npos ? stored : stored.substr(0, end);
}

std::string EncodeTextList(std::span<const std::string> texts) {
  ByteWriter writer;
  writer.TextList(texts);
  const auto& data = writer.Data();
  return std::string(data.begin(), data.end());
}

std::optional<std::vector<std::string>> DecodeTextList(const std::string& bytes) {
  // Empty bytes count as a valid empty list, not as malformed.
  if (bytes.empty()) return std::vector<std::string>{};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  ByteReader reader({data, bytes.size()});
  std::vector<std::string> texts;
  // Bytes left over after the list also make it malformed.
  if (!reader.ReadTextList(texts) || !reader.AtEnd()) return std::nullopt;
  return texts;
}

}  // namespace forms
