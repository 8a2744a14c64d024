#pragma once
// The stored layout of each unit's data: which property each field backs,
// how it is encoded, and from which data version on it is present. The
// reader, the writer, the form compiler and the units all go by this table.

#include <cstdint>
#include <span>
#include <string_view>

#include "forms/description/ids.h"

namespace forms {

enum class FieldEncoding : std::uint8_t {
  U32,           // integers, logicals, colours, choices
  U16,           // the EditBox password character
  CountedBytes,  // fonts (60-byte LOGFONTA or empty), pictures, icons, raw bytes
  CountedText,   // GBK text, no terminator
  TextList,      // u16 count (0xFFFF: u32 count follows), then counted texts
};

struct UnitField {
  int property;            // property index the field backs (8 and up)
  FieldEncoding encoding;
  int sinceVersion;        // present when the data's version is at least this
  std::string_view name;   // the unit property's name with blanks as underscores;
                           // the field's name in the form source
};

struct UnitLayout {
  UnitCode unit;
  std::string_view englishName;  // "Label"
  std::string_view chineseName;  // UTF-8 "标签"
  int maxVersion;                // newer data is refused
  int propertyCount;             // including the eight common properties
  std::span<const UnitField> fields;  // in stored order
};

/// The layout of a unit kind, or null for a code without unit data (menu)
/// or unknown to the program.
const UnitLayout* FindUnitLayout(UnitCode unit);
/// Every unit kind the program knows that stores unit data.
std::span<const UnitLayout> AllUnitLayouts();

}  // namespace forms
