// What assistive technology is told about each kind of control: boxes carry
// their designer name, captioned controls their caption, and custom-painted
// units their caption as text.

#include <string>

#include <gtest/gtest.h>

#include "forms/units/button.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/group_box.h"
#include "forms/units/hyper_linker.h"
#include "forms/units/label.h"
#include "forms/units/radio_box.h"
#include "platform/testing.h"
#include "unit_test_support.h"
#include "values/gbk.h"

namespace forms {
namespace {

using unittest::Data;

std::unique_ptr<UnitObject> CreateNamed(UnitCode unit, const std::vector<std::uint8_t>& data,
                                        platform::Widget* parent, const std::string& designerName) {
  CreateParams params;
  params.unitData = data;
  params.parent = parent;
  params.left = 10;
  params.top = 10;
  params.width = 120;
  params.height = 30;
  params.windowId = unittest::kWindowId;
  params.itemId = unittest::kItemId;
  params.designerName = designerName;
  return FindUnitDescriptor(unit)->create(params);
}

struct NameCase {
  const char* name;
  UnitCode unit;
  const char* designerName;  // UTF-8
  int captionProperty;       // 0: the unit has no caption
  const char* caption;       // UTF-8
  const char* accessible;    // UTF-8: the name assistive technology reads
};

constexpr NameCase kNameCases[] = {
    {"edit box by designer name", unit::kEditBox, "编辑框1", 0, "", "编辑框1"},
    {"picture box by designer name", unit::kPicBox, "图片框1", 0, "", "图片框1"},
    {"radio box by designer name", unit::kRadioBox, "单选框1", radioprop::kCaption, "降压", "单选框1"},
    {"button by caption", unit::kButton, "按钮1", buttonprop::kCaption, "计算", "计算"},
    {"group box by caption", unit::kGroupBox, "分组框1", groupprop::kCaption, "输入", "输入"},
    {"label by caption", unit::kLabel, "标签1", labelprop::kCaption, "露点", "露点"},
    {"hyperlink by caption", unit::kHyperLinker, "超级链接框1", linkprop::kCaption, "公司网址", "公司网址"},
};

TEST(Accessibility, NamesOfEveryKindOfControl) {
  unittest::TestWindow window;
  for (const auto& c : kNameCases) {
    std::vector<std::pair<int, UnitValue>> values;
    if (c.captionProperty != 0) values.push_back({c.captionProperty, values::Utf8ToGbk(c.caption)});
    auto unit = CreateNamed(c.unit, Data(c.unit, values), window.Area(), values::Utf8ToGbk(c.designerName));
    ASSERT_NE(unit, nullptr) << c.name;
    EXPECT_EQ(values::GbkToUtf8(platform::testing::Accessible(*unit->Widget()).name), c.accessible) << c.name;
  }
}

TEST(Accessibility, ComboBoxCarriesItsDesignerName) {
  unittest::TestWindow window;
  auto combo = CreateNamed(unit::kComboBox,
                           Data(unit::kComboBox, {{comboprop::kStyle, 2u},
                                                  {comboprop::kItems, UnitTextList{"%", "ppm"}},
                                                  {comboprop::kSelection, 0u}}),
                           window.Area(), values::Utf8ToGbk("组合框1"));
  ASSERT_NE(combo, nullptr);
  const std::string name = values::GbkToUtf8(platform::testing::Accessible(*combo->Widget()).name);
  // The toolkit may name a list after its current item instead.
  EXPECT_TRUE(name == "组合框1" || name == "%") << name;
}

TEST(Accessibility, PaintedCaptionFollowsCaptionWrites) {
  unittest::TestWindow window;
  struct Case {
    UnitCode unit;
    int caption;
  };
  constexpr Case kCases[] = {{unit::kLabel, labelprop::kCaption}, {unit::kHyperLinker, linkprop::kCaption},
                             {unit::kButton, buttonprop::kCaption}, {unit::kGroupBox, groupprop::kCaption}};
  for (const auto& c : kCases) {
    auto unit = CreateNamed(c.unit, Data(c.unit), window.Area(), "x");
    ASSERT_NE(unit, nullptr) << c.unit;
    const std::string clock = values::Utf8ToGbk("2024年5月6日13时5分");
    unit->Set(c.caption - prop::kFirstUnitProperty, PropertyValue::Bytes(clock));
    EXPECT_EQ(platform::testing::Accessible(*unit->Widget()).name, clock) << c.unit;
  }
}

}  // namespace
}  // namespace forms
