#pragma once
// The stored properties of one live unit: every field of its unit data
// decoded by the unit's layout, plus the few indices that no field backs.
// Units read and change their values here; save-all encodes them again.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/description/unit_values.h"
#include "forms/units/unit.h"

namespace forms {

class UnitStore {
 public:
  /// Decodes `data` by the layout of `unitCode`. Null when the unit has no
  /// layout or the data is refused (a newer version, truncated, or bytes
  /// left over).
  static std::optional<UnitStore> Load(UnitCode unitCode, std::span<const std::uint8_t> data);

  /// True when the data was empty and the unit still has to set its defaults.
  bool NeedsDefaults() const { return !values_.stored; }
  /// Marks the values as stored with the newest version the unit knows, so
  /// that save-all writes them out in full.
  void MarkStored();

  std::uint32_t Number(int property) const;
  std::int32_t Signed(int property) const { return static_cast<std::int32_t>(Number(property)); }
  bool Flag(int property) const { return Number(property) != 0; }
  /// A stored choice as its enum; a number without a name keeps its value
  /// and takes the default branch where it is used.
  template <typename Choice>
  Choice As(int property) const { return static_cast<Choice>(Signed(property)); }
  /// Texts and byte fields as raw bytes (texts may hold 0 bytes).
  std::string Bytes(int property) const;
  std::vector<std::string> TextList(int property) const;

  void SetNumber(int property, std::uint32_t value);
  void SetBytes(int property, std::string bytes);
  void SetTextList(int property, std::vector<std::string> texts);

  /// The raw value of a unit property (index 8 and up). Text lists travel
  /// in their stored encoding.
  PropertyValue Get(int property) const;
  /// Stores a raw value in the field's encoding; true when it changed.
  bool Set(int property, const PropertyValue& value);

  std::vector<std::uint8_t> Encode() const;
  const UnitLayout& Layout() const { return *layout_; }

 private:
  UnitStore(const UnitLayout& layout, UnitValues values);
  const UnitField* FieldOf(int property) const;

  const UnitLayout* layout_;
  UnitValues values_;
  std::vector<PropertyValue> unbacked_;  // by property index; indices no field backs
};

/// The text as shown: up to its first 0 byte.
std::string DisplayText(const std::string& stored);

/// Text lists in their stored encoding (u16 count, 0xFFFF then u32 count,
/// counted texts). Decoding malformed bytes gives null.
std::string EncodeTextList(std::span<const std::string> texts);
std::optional<std::vector<std::string>> DecodeTextList(const std::string& bytes);

}  // namespace forms
