// Every stored field of every unit against the unit's property table: the
// field must back a property of the same name whose type its encoding can
// carry. The layout and the tables are written in different layers; this
// is where they meet.

#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/description/unit_layouts.h"
#include "forms/units/unit.h"

namespace forms {
namespace {

/// Whether a value of `type` travels in a field of `encoding`.
bool Fits(FieldEncoding encoding, PropType type) {
  switch (encoding) {
    case FieldEncoding::U32:
      return type == PropType::Integer || type == PropType::Integer2 || type == PropType::Logical ||
             type == PropType::Choice || type == PropType::Colour || type == PropType::Colour2 ||
             type == PropType::BackColour;
    case FieldEncoding::U16:
      return type == PropType::Integer;
    case FieldEncoding::CountedBytes:
      return type == PropType::Font || type == PropType::Picture || type == PropType::Icon ||
             type == PropType::Cursor || type == PropType::Bytes || type == PropType::Bytes2;
    case FieldEncoding::CountedText:
      return type == PropType::Text || type == PropType::Text2 || type == PropType::Text3 ||
             type == PropType::Text4;
    case FieldEncoding::TextList:
      return type == PropType::TextList;
  }
  return false;
}

/// The field name of a property: its name with blanks as underscores.
std::string FieldName(const char* propertyName) {
  std::string name = propertyName;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

/// One line per field that disagrees with the property table; empty when
/// all agree.
std::vector<std::string> Disagreements(std::span<const UnitField> fields, std::span<const PropertyEntry> properties) {
  std::vector<std::string> found;
  for (const UnitField& field : fields) {
    const std::string what = "field \"" + std::string(field.name) + "\" (" + std::to_string(field.property) + ")";
    if (field.property < prop::kFirstUnitProperty || field.property >= static_cast<int>(properties.size())) {
      found.push_back(what + ": no unit property at that index");
      continue;
    }
    const PropertyEntry& entry = properties[static_cast<std::size_t>(field.property)];
    if (entry.index != field.property) found.push_back(what + ": the table's row there is " + std::to_string(entry.index));
    if (!Fits(field.encoding, entry.type)) found.push_back(what + ": its encoding cannot carry the property's type");
    if (FieldName(entry.name) != field.name) found.push_back(what + ": the property is \"" + entry.name + "\"");
  }
  return found;
}

TEST(PropertyLayout, EveryStoredFieldBacksItsNamedProperty) {
  for (const UnitLayout& layout : AllUnitLayouts()) {
    const UnitDescriptor* descriptor = FindUnitDescriptor(layout.unit);
    ASSERT_NE(descriptor, nullptr) << layout.englishName;
    for (const std::string& line : Disagreements(layout.fields, descriptor->properties))
      ADD_FAILURE() << layout.englishName << " " << line;
  }
}

// The check itself, on hand-made tables: it must see each kind of drift.
TEST(PropertyLayout, DisagreementsAreFound) {
  using E = FieldEncoding;
  constexpr PropertyEntry kTable[] = {
      {0, PropType::Integer, 0xE000, "left"},        {1, PropType::Integer, 0xE000, "top"},
      {2, PropType::Integer, 0xE000, "width"},       {3, PropType::Integer, 0xE000, "height"},
      {4, PropType::Text, 0xE000, "tag"},            {5, PropType::Logical, 0xE000, "visible"},
      {6, PropType::Logical, 0xE000, "disabled"},    {7, PropType::Cursor, 0xE000, "mouse pointer"},
      {8, PropType::Text, 0x8000, "caption"},        {9, PropType::Colour, 0x8000, "text colour"},
      {10, PropType::Font, 0x8000, "font"},          {12, PropType::Integer, 0x8000, "p11"},
  };
  struct Case {
    const char* name;
    UnitField field;
    bool agrees;
  };
  const Case cases[] = {
      {"a colour in a u32", {9, E::U32, 1, "text_colour"}, true},
      {"a font in counted bytes", {10, E::CountedBytes, 1, "font"}, true},
      {"the name drifted to an index", {9, E::U32, 1, "p9"}, false},
      {"blanks kept in the name", {9, E::U32, 1, "text colour"}, false},
      {"a text stored as a number", {8, E::U32, 1, "caption"}, false},
      {"a colour stored as text", {9, E::CountedText, 1, "text_colour"}, false},
      {"past the table", {13, E::U32, 1, "p13"}, false},
      {"a common property", {4, E::CountedText, 1, "tag"}, false},
      {"the table's row out of place", {11, E::U32, 1, "p11"}, false},
  };
  for (const Case& c : cases) {
    const UnitField fields[] = {c.field};
    EXPECT_EQ(Disagreements(fields, kTable).empty(), c.agrees) << c.name;
  }
}

}  // namespace
}  // namespace forms
