// What the user and assistive technology meet in the stored main window:
// the roles, names and descriptions of its controls, one button face
// without seams, and the Song face for every control without a font.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/ids.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/units/combo_box.h"
#include "forms/units/label.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "real_block_fixture.h"
#include "values/gbk.h"

namespace realblock_test {
namespace {

using namespace forms;
using namespace app::mainwin;
using values::GbkToUtf8;

constexpr ItemId kInputGroup = 0x160102E4;    // 分组框1 "输入参数", no stored font
constexpr ItemId kResultGroup = 0x160102C2;   // 分组框3 "计算值", no stored font
constexpr ItemId kResultCaption = 0x160102DA; // 标签14 "相对湿度：", first row of 分组框3
constexpr ItemId kAuthorLines = 0x160102F0;   // 标签2, no stored font
constexpr ItemId kMakerName = 0x160102A8;     // 标签4 "Rorimet 开发者", no stored font
constexpr ItemId kLogo = 0x160102A6;          // 图片框1
constexpr ItemId kWebLink = 0x1601029D;       // 超级链接框1

platform::testing::AccessibleView ViewOf(ItemId item) {
  return platform::testing::Accessible(*WidgetOf(kMainWindow, item));
}

class PresentationTest : public RealBlockTest {};

TEST_F(PresentationTest, MainWindowIsAFrameTitledRorimetAndItsControlsSayWhatTheyAre) {
  EXPECT_EQ(platform::testing::Accessible(MainTop()).role, "frame");
  EXPECT_EQ(platform::testing::Accessible(MainTop()).name, "Rorimet");

  const auto clock = ViewOf(kClockLabel);
  EXPECT_EQ(clock.role, "label");
  EXPECT_EQ(clock.name, std::string(ReadText(kMainWindow, kClockLabel, labelprop::kCaption).view()));
  EXPECT_EQ(ViewOf(kWebLink).role, "link");
  EXPECT_EQ(ViewOf(kWebLink).actions, std::vector<std::string>{"Press"});
  EXPECT_EQ(ViewOf(kLogo).role, "image");
  EXPECT_EQ(GbkToUtf8(ViewOf(kLogo).description), "图片，88×80 像素");
}

TEST_F(PresentationTest, EveryEditBoxIsOneTextObjectInTheTree) {
  const auto tree = platform::testing::AccessibleTree(MainTop());
  for (const app::NamedItem& named : app::kNamedItems) {
    if (named.window != kMainWindow || !named.designerName.starts_with("编辑框")) continue;
    int objects = 0;
    for (const auto& node : tree)
      if (GbkToUtf8(node.name) == named.designerName) {
        ++objects;
        EXPECT_EQ(node.role, "text") << named.constant;
      }
    EXPECT_EQ(objects, 1) << named.constant;
  }
}

TEST_F(PresentationTest, EntryAndResultBoxesAreDescribedByTheirRowCaptionAndUnit) {
  struct Case {
    ItemId box;
    const char* description;
  };
  const Case kCases[] = {
      {kTemperatureBox, "温  度 ℃"},
      {kPressureBox, "请输入压力值 MPa"},
      {kStdRelative, "相对湿度 %"},
      {kWorkVapour, "蒸汽压 pa"},
      {kBarBox, "巴(bar)"},              // 换算 stands between the box and its cover label
      {kKgfBox, "公斤力/厘米"},          // the superscript "2" is passed over
  };
  for (const Case& c : kCases)
    EXPECT_EQ(GbkToUtf8(ViewOf(c.box).description), c.description) << GbkToUtf8(ViewOf(c.box).name);

  // 编辑框1: the shown quantity label (the program's handlers show the one of
  // the chosen measure, these tests' handlers none) and the chosen measure.
  EXPECT_EQ(GbkToUtf8(ViewOf(kValueBox).description), "℃ td");
  WriteBool(kMainWindow, kDewPointLabel, prop::kVisible, true);
  EXPECT_EQ(GbkToUtf8(ViewOf(kValueBox).description), "露  点 ℃ td");
  auto* list = dynamic_cast<platform::ComboControl*>(WidgetOf(kMainWindow, kMeasureList));
  ASSERT_NE(list, nullptr);
  platform::testing::ChooseItem(*list, 1);
  WriteBool(kMainWindow, kDewPointLabel, prop::kVisible, false);
  WriteBool(kMainWindow, kRelativeLabel, prop::kVisible, true);
  EXPECT_EQ(GbkToUtf8(ViewOf(kValueBox).description), "相对湿度 %");
}

// A label's fill and the inside of the group box around it are the same
// button face: no lighter rectangle stands behind a caption.
TEST_F(PresentationTest, LabelFillIsTheColourOfItsGroupBoxInterior) {
  platform::ProcessPendingEvents();
  const platform::Image shot = MainTop().Grab();
  ASSERT_FALSE(shot.empty());
  // Window pixels: the client area fills the window below the menu bar.
  const platform::Rect tab = WidgetOf(kMainWindow, kTab)->Geometry();
  const platform::Rect group = WidgetOf(kMainWindow, kResultGroup)->Geometry();
  const platform::Rect label = WidgetOf(kMainWindow, kResultCaption)->Geometry();
  const int left = tab.left + group.left;
  const int top = shot.height - MainTop().ClientSize().height + tab.top + group.top;
  const auto at = [&](int x, int y) { return shot.pixels[static_cast<std::size_t>(top + y) * shot.width + left + x]; };
  const std::uint32_t labelFill = at(label.left + 1, label.top + 1);
  const std::uint32_t interior = at(group.width - 40, 100);  // right of the unit labels
  EXPECT_EQ(labelFill, interior) << std::hex << labelFill << " against " << interior;
}

TEST_F(PresentationTest, ControlsWithoutAStoredFontShowTheSongFaceAtTwelvePixels) {
  for (ItemId item : {kInputGroup, kResultGroup, kTab, kAuthorLines, kMakerName}) {
    const platform::testing::FontView font = platform::testing::FontOf(*WidgetOf(kMainWindow, item));
    EXPECT_EQ(font.family, "AR PL UMing CN") << std::hex << item;
    EXPECT_EQ(font.pixelSize, 12) << std::hex << item;
  }
}

}  // namespace
}  // namespace realblock_test
