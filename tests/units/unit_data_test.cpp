// The unit registry and the stored unit data of every unit kind: round trip
// through a live unit, refused versions, defaults on empty data.

#include <string>

#include <gtest/gtest.h>

#include "forms/units/logfont.h"
#include "forms/units/unit.h"
#include "unit_test_support.h"
#include "values/gbk.h"

namespace forms {
namespace {

using unittest::Create;
using unittest::Data;

// One expected registry entry: the Chinese name is written in UTF-8 here, while the descriptor
// holds GBK, so the test converts the descriptor's name before comparing.
struct DescriptorCase {
  UnitCode code;
  const char* chinese;  // UTF-8
  const char* english;
  std::uint32_t flags;
  int propertyCount;
};

// Every unit kind raises events, so each row below states only its extra flags on top of kEv.
constexpr std::uint32_t kEv = unitflag::kRaisesEvents;
// The test also requires the registry to hold exactly as many descriptors as this table has rows,
// so a new unit kind needs a row here.
constexpr DescriptorCase kDescriptorCases[] = {
    {unit::kWindow, "窗口", "window", kEv | unitflag::kContainer | unitflag::kNeverRecreate, 32},
    {unit::kMenu, "菜单", "menu", kEv, 4},
    {unit::kEditBox, "编辑框", "EditBox", kEv, 29},
    {unit::kPicBox, "图片框", "PicBox", kEv | unitflag::kContainer | unitflag::kNoPageFocus, 15},
    {unit::kGroupBox, "分组框", "GroupBox", kEv | unitflag::kContainer | unitflag::kNoPageFocus, 13},
    {unit::kLabel, "标签", "Label", kEv | unitflag::kNoPageFocus, 29},
    {unit::kButton, "按钮", "Button", kEv, 14},
    {unit::kRadioBox, "单选框", "RadioBox", kEv | unitflag::kRadioGroup, 19},
    {unit::kComboBox, "组合框", "ComboBox", kEv, 25},
    {unit::kTab, "选择夹", "Tab",
     kEv | unitflag::kContainer | unitflag::kPaged | unitflag::kNoPageFocus, 16},
    {unit::kHyperLinker, "超级链接框", "HyperLinker", kEv | unitflag::kNoPageFocus, 18},
    {unit::kTimer, "时钟", "Timer", kEv | unitflag::kWindowless, 9},
};

// For each case, checks the descriptor's names, flags and property count, then walks every
// property entry to check that its index equals its position and that its state is 0xE000 for
// common properties and 0x8000 for the rest.
TEST(UnitRegistry, DescriptorsOfEveryUnitKind) {
  EXPECT_EQ(AllUnitDescriptors().size(), std::size(kDescriptorCases));
  for (const auto& c : kDescriptorCases) {
    const UnitDescriptor* d = FindUnitDescriptor(c.code);
    ASSERT_NE(d, nullptr) << c.english;
    EXPECT_EQ(values::GbkToUtf8(d->chineseName), c.chinese) << c.english;
    EXPECT_STREQ(d->englishName, c.english);
    EXPECT_EQ(d->flags, c.flags) << c.english;
    EXPECT_EQ(d->PropertyCount(), c.propertyCount) << c.english;
    for (int i = 0; i < d->PropertyCount(); ++i) {
      const PropertyEntry& e = d->properties[static_cast<std::size_t>(i)];
      EXPECT_EQ(e.index, i) << c.english;
      // The menu has no common block: all of its entries are expected at 0x8000, even those below
      // kFirstUnitProperty.
      const bool common = c.code != unit::kMenu && i < prop::kFirstUnitProperty;
      EXPECT_EQ(e.state, common ? 0xE000 : 0x8000) << c.english << " " << i;
    }
    // Only kinds that have a stored layout get this check, so the layout's property count must
    // agree with the descriptor's.
    if (const UnitLayout* layout = FindUnitLayout(c.code))
      EXPECT_EQ(layout->propertyCount, c.propertyCount) << c.english;
  }
  // An unregistered code gives null, and the menu's create gives null even for default parameters.
  EXPECT_EQ(FindUnitDescriptor(MakeUnitCode(2)), nullptr);
  EXPECT_EQ(FindUnitDescriptor(unit::kMenu)->create(CreateParams{}), nullptr);  // the runtime builds menus
}

TEST(UnitRegistry, TypeCodesOfTheUsedProperties) {
  EXPECT_EQ(FindUnitDescriptor(unit::kEditBox)->properties[8].type, PropType::Text);
  EXPECT_EQ(FindUnitDescriptor(unit::kLabel)->properties[8].type, PropType::Text);
  EXPECT_EQ(FindUnitDescriptor(unit::kLabel)->properties[16].type, PropType::Colour);
  EXPECT_EQ(FindUnitDescriptor(unit::kLabel)->properties[5].type, PropType::Logical);
  EXPECT_EQ(FindUnitDescriptor(unit::kComboBox)->properties[19].type, PropType::Integer2);
  EXPECT_EQ(FindUnitDescriptor(unit::kComboBox)->properties[20].type, PropType::TextList);
  EXPECT_EQ(FindUnitDescriptor(unit::kRadioBox)->properties[18].type, PropType::Logical);
}

// The codes as numbers: the values travel by them, so the named constants
// must keep their numbers.
TEST(UnitRegistry, TypeCodeAndFlagNumbers) {
  struct TypeCase {
    UnitCode unit;
    int index;
    int code;
  };
  constexpr TypeCase kTypes[] = {
      {unit::kEditBox, 8, 1005},   {unit::kLabel, 5, 1003},  {unit::kLabel, 8, 1005},
      {unit::kLabel, 16, 1014},    {unit::kComboBox, 19, 1001}, {unit::kRadioBox, 18, 1003},
      {unit::kEditBox, 0, 1000},   {unit::kEditBox, 4, 1005},   {unit::kEditBox, 7, 1011},
      {unit::kEditBox, 11, 1017},  {unit::kLabel, 15, 1013},    {unit::kLabel, 18, 1009},
      {unit::kWindow, 20, 1010},   {unit::kComboBox, 20, 1024}, {unit::kTab, 11, 1024},
  };
  // The type is compared as a raw int, so renumbering PropType fails here even when the
  // named-constant checks of the previous test still pass.
  for (const auto& c : kTypes)
    EXPECT_EQ(static_cast<int>(FindUnitDescriptor(c.unit)->properties[static_cast<std::size_t>(c.index)].type),
              c.code)
        << "unit " << c.unit << " p" << c.index;
  struct FlagCase {
    UnitCode unit;
    std::uint32_t flags;
  };
  // The same kinds as kDescriptorCases except the menu, with the flags spelled as numbers so that
  // renumbering the unitflag constants is caught.
  constexpr FlagCase kFlags[] = {
      {unit::kWindow, 0x80 | 0x10 | 0x40},       {unit::kEditBox, 0x40},
      {unit::kPicBox, 0x80 | 0x10000 | 0x40},    {unit::kGroupBox, 0x80 | 0x10000 | 0x40},
      {unit::kLabel, 0x10000 | 0x40},            {unit::kButton, 0x40},
      {unit::kRadioBox, 0x400 | 0x40},           {unit::kComboBox, 0x40},
      {unit::kTab, 0x80 | 0x100 | 0x10000 | 0x40}, {unit::kHyperLinker, 0x10000 | 0x40},
      {unit::kTimer, 0x8000 | 0x40},
  };
  for (const auto& c : kFlags) EXPECT_EQ(FindUnitDescriptor(c.unit)->flags, c.flags) << "unit " << c.unit;
}

// A value for every stored field, as unlike the zero defaults as the unit
// allows; values with a live meaning are kept consistent (a selection within
// the list, a checked box of 1).
std::vector<std::pair<int, UnitValue>> Distinct(const UnitLayout& layout) {
  // A font with non-default height, weight and face, turned into bytes by LogFontBytes; it is used
  // for any counted-bytes field named "font", so that field holds a real font record rather than
  // arbitrary bytes.
  platform::FontSpec font;
  font.height = -19;
  font.weight = 700;
  font.face = values::Utf8ToGbk("宋体");
  const std::string logFont = LogFontBytes(font);
  std::vector<std::pair<int, UnitValue>> values;
  for (const UnitField& f : layout.fields) {
    const std::string name(f.name);
    switch (f.encoding) {
      // 0x100 plus the property number keeps each field distinct from zero and from the other
      // fields; for example, property 9 gives 0x109, which EveryStoredPropertyIsKeptAndReturned
      // reads back.
      case FieldEncoding::U32: values.push_back({f.property, std::uint32_t(0x100 + f.property)}); break;
      case FieldEncoding::U16: values.push_back({f.property, std::uint32_t('#')}); break;
      case FieldEncoding::CountedBytes:
        if (name == "font")
          values.push_back({f.property, UnitBytes(logFont.begin(), logFont.end())});
        else
          values.push_back({f.property, UnitBytes{'b', std::uint8_t(f.property), 0, 'x'}});
        break;
      case FieldEncoding::CountedText:
        // Embedded NUL plus a tail: property 8 gives "t8", a NUL byte, then "kept", seven bytes in
        // all, which shows that counted text keeps its full length.
        values.push_back({f.property, "t" + std::to_string(f.property) + std::string(1, '\0') + "kept"});
        break;
      case FieldEncoding::TextList: values.push_back({f.property, UnitTextList{"one", "two", "three"}}); break;
    }
  }
  // set only replaces a value already in the list, so naming a property the layout does not store
  // changes nothing.
  auto set = [&](int property, UnitValue v) {
    for (auto& [p, value] : values)
      if (p == property) value = std::move(v);
  };
  // Per-kind overrides of the generic values where a live control needs consistent values; the
  // combo box, for example, keeps property 19 at 1, within the three entries its list field holds.
  switch (layout.unit) {
    case unit::kWindow: set(9, 2u); set(18, 1u); break;
    case unit::kEditBox:
      set(9, 4u); set(15, 1u); set(16, 2u); set(17, 1u); set(18, 4u); set(20, 0u); set(21, 0u);
      set(8, std::string("line 1\r\nline 2"));
      break;
    case unit::kComboBox: set(8, 0u); set(19, 1u); set(9, std::string("typed")); break;
    case unit::kRadioBox: set(18, 1u); break;
    case unit::kTab: set(12, 2u); break;
    case unit::kTimer: set(8, 1000u); break;
    default: break;
  }
  return values;
}

// For every layout and every version from 1 to maxVersion, encodes the Distinct values, builds a
// live unit from them, and requires SaveAll to reproduce the input bytes exactly.
TEST(UnitData, StoredCreateSaveAllGivesTheSameBytes) {
  unittest::TestWindow window;
  for (const UnitLayout& layout : AllUnitLayouts()) {
    for (int version = 1; version <= layout.maxVersion; ++version) {
      const auto data = Data(layout.unit, Distinct(layout), version);
      std::unique_ptr<UnitObject> unit;
      // The window is built straight through its descriptor with no parent and a size of its own;
      // every other kind is placed on the test window's client area.
      if (layout.unit == unit::kWindow) {
        CreateParams params;
        params.unitData = data;
        params.width = 300;
        params.height = 200;
        unit = FindUnitDescriptor(unit::kWindow)->create(params);
      } else {
        unit = Create(layout.unit, data, window.Area());
      }
      ASSERT_NE(unit, nullptr) << layout.englishName << " v" << version;
      EXPECT_EQ(unit->SaveAll(), data) << layout.englishName << " v" << version;
    }
  }
}

// Three refusals per kind: a version one past maxVersion, data short by its last byte, and only
// the first four bytes of the data.
TEST(UnitData, NewerVersionOrCutDataIsRefused) {
  unittest::TestWindow window;
  for (const UnitLayout& layout : AllUnitLayouts()) {
    const auto newer = Data(layout.unit, {}, layout.maxVersion + 1);
    EXPECT_EQ(Create(layout.unit, newer, window.Area()), nullptr) << layout.englishName << " newer";
    auto cut = Data(layout.unit, Distinct(layout));
    cut.pop_back();
    EXPECT_EQ(Create(layout.unit, cut, window.Area()), nullptr) << layout.englishName << " cut";
    const std::vector<std::uint8_t> versionOnly(cut.begin(), cut.begin() + 4);
    EXPECT_EQ(Create(layout.unit, versionOnly, window.Area()), nullptr) << layout.englishName << " version only";
  }
}

TEST(UnitData, EmptyDataGivesTheUnitsDefaults) {
  unittest::TestWindow window;
  struct Case {
    UnitCode unit;
    int property;
    std::uint32_t value;
  };
  constexpr Case kCases[] = {
      {unit::kLabel, 17, platform::kDefaultColour},  // button-face background
      {unit::kLabel, 16, 0x000000},                  // black text
      {unit::kLabel, 26, 1},                         // vertically centred
      {unit::kLabel, 12, platform::kDefaultColour},  // no frame colours
      {unit::kEditBox, 9, 1},                        // sunken edge
      {unit::kEditBox, 11, 0xFFFFFF},
      {unit::kEditBox, 19, '*'},
      {unit::kComboBox, 19, 0xFFFFFFFF},  // no selection
      {unit::kHyperLinker, 9, 1},
      {unit::kHyperLinker, 12, 0xFF0000},
      {unit::kTab, 12, 0},
      {unit::kPicBox, 9, platform::kDefaultColour},
      {unit::kRadioBox, 18, 0},
      {unit::kTimer, 8, 0},
  };
  for (const auto& c : kCases) {
    auto unit = Create(c.unit, {}, window.Area());
    ASSERT_NE(unit, nullptr) << c.unit;
    // Get counts from property 8, so property 17 is read with Get(9) and property 26 with Get(18).
    EXPECT_EQ(unit->Get(c.property - 8).number, c.value) << "unit " << c.unit << " p" << c.property;
  }
  // Save-all of a unit made from defaults gives data that creates it again.
  for (const UnitLayout& layout : AllUnitLayouts()) {
    if (layout.unit == unit::kWindow) continue;
    auto unit = Create(layout.unit, {}, window.Area());
    ASSERT_NE(unit, nullptr) << layout.englishName;
    // Defaults saved and parsed again must save to the same bytes, so the default encoding is one
    // the decoder accepts and it stays stable.
    const auto saved = unit->SaveAll();
    auto again = Create(layout.unit, saved, window.Area());
    ASSERT_NE(again, nullptr) << layout.englishName;
    EXPECT_EQ(again->SaveAll(), saved) << layout.englishName;
  }
}

TEST(UnitData, EveryStoredPropertyIsKeptAndReturned) {
  unittest::TestWindow window;
  const UnitLayout* layout = FindUnitLayout(unit::kGroupBox);
  auto unit = Create(unit::kGroupBox, Data(unit::kGroupBox, Distinct(*layout)), window.Area());
  ASSERT_NE(unit, nullptr);
  // Property 9 holds 0x109 from Distinct's U32 rule, which shows the stored value reached the live
  // unit.
  EXPECT_EQ(unit->Get(9 - 8).number, 0x109u);
  // Set returns false here, yet the next line reads 77 back, so a false result does not mean the
  // value was dropped.
  EXPECT_FALSE(unit->Set(10 - 8, PropertyValue::Number(77)));
  EXPECT_EQ(unit->Get(10 - 8).number, 77u);
  // The expected string is built with an explicit length of 7 so that the NUL and "kept" take part
  // in the comparison.
  EXPECT_EQ(unit->Get(8 - 8).bytes, std::string("t8\0kept", 7));
  // The EditBox's index 26 has no stored field but still keeps a value.
  auto edit = Create(unit::kEditBox, {}, window.Area());
  // Property 26 is read and written at index 18 even though no stored field backs it.
  edit->Set(26 - 8, PropertyValue::Number(5));
  EXPECT_EQ(edit->Get(26 - 8).number, 5u);
}

}  // namespace
}  // namespace forms
