#pragma once
// A unit's data decoded into one stored value per property index, and back,
// by the unit's layout table.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "forms/description/unit_layouts.h"

namespace forms {

using UnitBytes = std::vector<std::uint8_t>;
using UnitTextList = std::vector<std::string>;
/// A stored value: a number (U32 and U16 fields), counted bytes, a counted
/// text or a text list. monostate for an index that no field backs (the
/// common properties 0..7).
using UnitValue = std::variant<std::monostate, std::uint32_t, UnitBytes, std::string, UnitTextList>;

/// The stored values of one unit's data.
struct UnitValues {
  /// False for empty unit data: every value is then its zero default and the
  /// unit applies its own defaults.
  bool stored = false;
  std::uint32_t version = 0;
  /// Indexed by property index; size = the layout's property count.
  std::vector<UnitValue> byProperty;

  std::uint32_t Number(int property) const;
  /// Counted bytes of a bytes field; empty for anything else.
  const UnitBytes& Bytes(int property) const;
  /// The text of a counted-text field; empty for anything else.
  const std::string& Text(int property) const;
  const UnitTextList& TextList(int property) const;
  friend bool operator==(const UnitValues&, const UnitValues&) = default;
};

/// Whether a field is stored in data of the given version. Fields of the
/// first version are always there.
constexpr bool FieldPresent(const UnitField& field, std::uint32_t version) {
  return field.sinceVersion <= 1 || version >= static_cast<std::uint32_t>(field.sinceVersion);
}

/// Every property backed by a field holds its zero default (0, empty bytes,
/// empty text, empty list); `stored` is false.
UnitValues DefaultUnitValues(const UnitLayout& layout);

enum class UnitDataError : std::uint8_t {
  None,
  VersionTooNew,  // the version exceeds the layout's highest
  Truncated,      // the data ends inside a field
  TrailingBytes,  // bytes are left after the last field
};

struct UnitDecodeResult {
  UnitDataError error = UnitDataError::None;
  std::size_t errorOffset = 0;  // within the unit data
  UnitValues values;            // meaningful when error is None
  bool ok() const { return error == UnitDataError::None; }
};

/// Decodes unit data. Empty data gives DefaultUnitValues. Otherwise the
/// version is checked before any field, then the fields present for that
/// version are read in stored order; the data must end exactly after them.
UnitDecodeResult DecodeUnitData(const UnitLayout& layout, std::span<const std::uint8_t> data);

/// Encodes values with the version they carry and the fields that version
/// has. Values that are not stored encode as empty data. A value of the
/// wrong kind for its field encodes as the field's zero default.
std::vector<std::uint8_t> EncodeUnitData(const UnitLayout& layout, const UnitValues& values);

}  // namespace forms
