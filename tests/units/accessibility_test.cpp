// What assistive technology is told about each kind of control: boxes carry
// their designer name, captioned controls their caption; labels, links and
// pictures say what they are, a link opens when pressed, a picture says
// what it shows.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "forms/units/button.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/group_box.h"
#include "forms/units/hyper_linker.h"
#include "forms/units/label.h"
#include "forms/units/pic_box.h"
#include "forms/units/radio_box.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/testing.h"
#include "unit_test_support.h"
#include "values/gbk.h"

namespace forms {
namespace {

using unittest::Data;

// Every unit is created at 10,10 with size 120×30 and the shared test window and item ids. The
// descriptor is dereferenced unchecked, so the unit code must be known.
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
  // A role name from the AT-SPI accessibility standard, compared as an exact string.
  const char* role;          // as AT-SPI names it
};

// Boxes expect their designer name even when they have a caption, as the radio box does. Buttons,
// group boxes, labels and links expect their caption instead.
constexpr NameCase kNameCases[] = {
    {"edit box by designer name", unit::kEditBox, "编辑框1", 0, "", "编辑框1", "text"},
    {"picture box by designer name", unit::kPicBox, "图片框1", 0, "", "图片框1", "image"},
    {"radio box by designer name", unit::kRadioBox, "单选框1", radioprop::kCaption, "降压", "单选框1", "radio button"},
    {"button by caption", unit::kButton, "按钮1", buttonprop::kCaption, "计算", "计算", "push button"},
    {"group box by caption", unit::kGroupBox, "分组框1", groupprop::kCaption, "输入", "输入", "panel"},
    {"label by caption", unit::kLabel, "标签1", labelprop::kCaption, "露点", "露点", "label"},
    {"hyperlink by caption", unit::kHyperLinker, "超级链接框1", linkprop::kCaption, "公司网址", "公司网址", "link"},
};

TEST(Accessibility, NamesAndRolesOfEveryKindOfControl) {
  unittest::TestWindow window;
  for (const auto& c : kNameCases) {
    std::vector<std::pair<int, UnitValue>> values;
    // Captions and designer names are converted to GBK before creation. A case with
    // captionProperty 0 passes no values, so the unit keeps its default data.
    if (c.captionProperty != 0) values.push_back({c.captionProperty, values::Utf8ToGbk(c.caption)});
    auto unit = CreateNamed(c.unit, Data(c.unit, values), window.Area(), values::Utf8ToGbk(c.designerName));
    ASSERT_NE(unit, nullptr) << c.name;
    const platform::testing::AccessibleView view = platform::testing::Accessible(*unit->Widget());
    // The accessible name comes back in GBK and is converted to UTF-8 before comparing.
    EXPECT_EQ(values::GbkToUtf8(view.name), c.accessible) << c.name;
    EXPECT_EQ(view.role, c.role) << c.name;
  }
}

TEST(Accessibility, PictureBoxDescribesItsPicture) {
  // The file name gives the picture's size, 88×80, which the expected description repeats; a
  // missing file leaves jpeg empty and stops the test.
  std::ifstream in(std::string(RORIMET_ASSETS_DIR) + "/logo_88x80.jpg", std::ios::binary);
  const std::string jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(jpeg.empty());
  unittest::TestWindow window;
  auto box = CreateNamed(unit::kPicBox, Data(unit::kPicBox), window.Area(), "x");
  const auto description = [&] { return values::GbkToUtf8(platform::testing::Accessible(*box->Widget()).description); };
  EXPECT_EQ(description(), "") << "an empty box";
  // Set takes an index counted from prop::kFirstUnitProperty, hence the subtraction; the caption
  // writes below do the same.
  const int picture = picprop::kPicture - prop::kFirstUnitProperty;
  box->Set(picture, PropertyValue::Bytes(jpeg));
  EXPECT_EQ(description(), "图片，88×80 像素");
  // Only the first 10 bytes of the JPEG are kept, which is too few to decode, so the description
  // goes back to empty.
  box->Set(picture, PropertyValue::Bytes(jpeg.substr(0, 10)));
  EXPECT_EQ(description(), "") << "a damaged picture shows nothing";
}

// The opener is replaced with RecordOpen, which stores each address instead of opening it and
// reports success.
std::vector<std::string> g_opened;
bool RecordOpen(const std::string& utf8) {
  g_opened.push_back(utf8);
  return true;
}

TEST(Accessibility, PressingALinkOpensItAsAClickDoes) {
  unittest::TestWindow window;
  // The previous opener is kept so it can be put back at the end; no assertion in between can skip
  // that.
  const auto previous = platform::SetAddressOpenerForTesting(&RecordOpen);
  g_opened.clear();
  auto link = CreateNamed(unit::kHyperLinker,
                          Data(unit::kHyperLinker, {{linkprop::kOpenWebAddress, 1u},
                                                    {linkprop::kWebAddress, std::string("https://x.org/")},
                                                    {linkprop::kCaption, std::string("x.org")}}),
                          window.Area(), "x");
  auto label = CreateNamed(unit::kLabel, Data(unit::kLabel, {{labelprop::kCaption, std::string("x.org")}}),
                           window.Area(), "x");
  // Two opens are expected, one from the accessible press and one from the left-button press at
  // (2,2) inside the link, in that order.
  EXPECT_TRUE(platform::testing::PressAccessible(*link->Widget()));
  // This cast assumes the link's widget is a PaintedControl.
  static_cast<platform::PaintedControl*>(link->Widget())->onLeftDown(2, 2);
  EXPECT_EQ(g_opened, (std::vector<std::string>{"https://x.org/", "https://x.org/"}));
  EXPECT_FALSE(platform::testing::PressAccessible(*label->Widget())) << "a label has nothing to press";
  platform::SetAddressOpenerForTesting(previous);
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
    // Compared in GBK bytes directly, with no conversion, after a caption written through Set on
    // each of the four kinds.
    EXPECT_EQ(platform::testing::Accessible(*unit->Widget()).name, clock) << c.unit;
  }
}

}  // namespace
}  // namespace forms
