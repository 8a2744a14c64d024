// The runtime on the program's own form block: start-up, tab pages, the
// menu, the modal About window and the end of the program, driven as the
// user drives them and read back through the property service. The
// handler table is the test's own: every position records its calls, and a
// test may give a position something to do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/runtime/font_fields.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/runtime/testing.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/label.h"
#include "forms/units/timer.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "real_block_fixture.h"
#include "values/call_command.h"

namespace realblock_test {
namespace {

using namespace forms;
using namespace app::mainwin;

constexpr ItemId kPressureTitle = 0x160102FA;  // 标签52, page 1
// About window controls.
constexpr ItemId kAboutText = app::aboutwin::kText;
constexpr ItemId kAboutOk = app::aboutwin::kOkButton;

// The quantity labels (kQuantityLabels) are stored hidden.
// Direct children of the Tab, page by page (page 0 holds the windowless 时钟1 too).
constexpr ItemId kPageZero[] = {0x160102E4, 0x160102DB, 0x160102C2, 0x160102A9, 0x160102A3, 0x160102A1,
                                0x160102A2, 0x160102A5, 0x160102A6, 0x160102A0, 0x1601029F, 0x160102A8,
                                0x1601029D, 0x160102A7, 0x160102A4, kClock};
constexpr ItemId kPageOne[] = {0x160102FA, 0x160102F9, 0x160102FE, 0x160102FC, 0x160102FB, 0x160102FD};

// Menu command ids: 20000 + the position in the run 文件, 退出, 帮助, 关于, 公司简介.
constexpr int kExitCommand = kFirstMenuCommand + 1;
constexpr int kAboutCommand = kFirstMenuCommand + 3;
constexpr int kMenuRunLength = 5;

values::OwnedText TextResult(std::uint64_t value) {
  return values::OwnedText(reinterpret_cast<char*>(static_cast<std::uintptr_t>(value)));
}

// ---- Start-up.

TEST_F(RealBlockTest, EventZeroSeesEveryControlAndNoOtherHandlerRunsWhileLoading) {
  struct AtCreated {
    int calls = 0;
    std::int32_t selection = -2;
    std::string value, temperature, caption;
    int tabPage = -1;
    int clockPeriod = -1;
  };
  static AtCreated seen;
  seen = {};
  OnCall(Handler::onMainWindowCreated, [] {
    ++seen.calls;
    // Unit properties need the live controls: each read would end the
    // program if its control were missing.
    seen.selection = ReadInt(kMainWindow, kMeasureList, comboprop::kSelection);
    seen.value = std::string(ReadText(kMainWindow, kValueBox, editprop::kContent).view());
    seen.temperature = std::string(ReadText(kMainWindow, kTemperatureBox, editprop::kContent).view());
    seen.caption = std::string(ReadText(kMainWindow, kRelativeLabel, labelprop::kCaption).view());
    seen.tabPage = ReadInt(kMainWindow, kTab, tabprop::kCurrentPage);
    seen.clockPeriod = ReadInt(kMainWindow, kClock, timerprop::kPeriod);
  });
  StartProgram();

  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.selection, 0);
  EXPECT_EQ(seen.value, "10");
  EXPECT_EQ(seen.temperature, "20");
  EXPECT_EQ(seen.caption, Gbk("相对湿度："));
  EXPECT_EQ(seen.tabPage, 0);
  EXPECT_EQ(seen.clockPeriod, 1);
  // Filling the lists, the edit boxes and the focus while the window was
  // made reached no handler (组合框1's event 0, the entry boxes' -7).
  ASSERT_FALSE(orderAfterLoad_.empty());
  EXPECT_EQ(orderAfterLoad_.front(), Handler::onMainWindowCreated);
  EXPECT_EQ(orderAfterLoad_.size(), 1u);
  EXPECT_EQ(EventSuspensionCount(), 0);
}

TEST_F(RealBlockTest, LoadingTheShownMainWindowAgainActivatesIt) {
  platform::TopWindow* first = LiveTopWindow(kMainWindow);
  UnitObject* firstBox = ObjectOf(kMainWindow, kValueBox);
  WriteText(kMainWindow, kValueBox, editprop::kContent, "55");
  LoadRequest again{kMainWindow, 0, false};
  EXPECT_EQ(LoadWindow(again), 0);
  EXPECT_EQ(LiveTopWindow(kMainWindow), first);
  EXPECT_EQ(ObjectOf(kMainWindow, kValueBox), firstBox);
  EXPECT_EQ(ReadText(kMainWindow, kValueBox, editprop::kContent).view(), "55");
  EXPECT_EQ(CountOf(Handler::onMainWindowCreated), 1);
}

// ---- Tab pages.

TEST_F(RealBlockTest, OnlyPageZeroShowsAfterStartAndTheQuantityLabelsStayHidden) {
  for (ItemId id : kPageZero)
    if (id != kClock) {
      EXPECT_TRUE(OnScreen(id)) << std::hex << id;
    }
  for (ItemId id : kPageOne) EXPECT_FALSE(OnScreen(id)) << std::hex << id;
  for (ItemId id : kQuantityLabels) EXPECT_FALSE(OnScreen(id)) << std::hex << id;
  EXPECT_TRUE(OnScreen(kValueBox)) << "inside 分组框1 on page 0";
  EXPECT_FALSE(OnScreen(kBarBox)) << "inside 分组框5 on page 1";
}

TEST_F(RealBlockTest, SwitchingPagesShowsOnlyThatPageAndKeepsVisibilitySetMeanwhile) {
  ChoosePage(1);
  EXPECT_EQ(ReadInt(kMainWindow, kTab, tabprop::kCurrentPage), 1);
  for (ItemId id : kPageZero)
    if (id != kClock) {
      EXPECT_FALSE(OnScreen(id)) << std::hex << id;
    }
  for (ItemId id : kPageOne) EXPECT_TRUE(OnScreen(id)) << std::hex << id;
  EXPECT_TRUE(OnScreen(kBarBox));

  // 标签9 made visible while its page is away: it waits for page 0.
  WriteBool(kMainWindow, kDewPointLabel, prop::kVisible, true);
  EXPECT_FALSE(OnScreen(kDewPointLabel));

  ChoosePage(0);
  for (ItemId id : kPageZero)
    if (id != kClock) {
      EXPECT_TRUE(OnScreen(id)) << std::hex << id;
    }
  for (ItemId id : kPageOne) EXPECT_FALSE(OnScreen(id)) << std::hex << id;
  EXPECT_TRUE(OnScreen(kDewPointLabel));
  for (ItemId id : kQuantityLabels)
    if (id != kDewPointLabel) {
      EXPECT_FALSE(OnScreen(id)) << std::hex << id;
    }
}

TEST_F(RealBlockTest, LabelShownOnTheOtherPageAppearsWithItsPage) {
  WriteBool(kMainWindow, kPressureTitle, prop::kVisible, false);
  WriteBool(kMainWindow, kPressureTitle, prop::kVisible, true);
  EXPECT_FALSE(OnScreen(kPressureTitle));
  ChoosePage(1);
  EXPECT_TRUE(OnScreen(kPressureTitle));
  // Hidden while its page is current, it stays hidden across a round trip.
  WriteBool(kMainWindow, kPressureTitle, prop::kVisible, false);
  ChoosePage(0);
  ChoosePage(1);
  EXPECT_FALSE(OnScreen(kPressureTitle));
}

TEST_F(RealBlockTest, PageFocusGoesToTheCloseButtonAndStaysOnAPageWithoutAFocusableChild) {
  platform::Widget* valueBox = WidgetOf(kMainWindow, kValueBox);
  ASSERT_NE(valueBox, nullptr);
  ClickCentre(*valueBox);
  platform::ProcessPendingEvents();
  ASSERT_EQ(FocusedItem(), kValueBox);

  // Page 1's direct children are a group box, labels, a picture and a link:
  // none takes the focus there, and no entry box of the group got it.
  ChoosePage(1);
  for (ItemId id : kPageOne) EXPECT_NE(FocusedItem(), id);
  EXPECT_EQ(CountOf(Handler::onHighlightBar), 0) << "编辑框20 did not gain the focus";

  ChoosePage(0);
  EXPECT_EQ(FocusedItem(), kCloseButton);
}

// ---- Menu.

TEST_F(RealBlockTest, MenuCommandsRaiseTheClickOfTheirItemAndOthersAreIgnored) {
  EXPECT_TRUE(platform::testing::ChooseMenuCommand(MainTop(), kExitCommand));
  EXPECT_EQ(CountOf(Handler::onExitMenu), 1);
  // Popups and ids outside the run or the command range reach no handler.
  const std::size_t before = Seen().order.size();
  const int ignored[] = {kFirstMenuCommand, kFirstMenuCommand + 2, kFirstMenuCommand + kMenuRunLength,
                         kLastMenuCommand, kLastMenuCommand + 1, kFirstMenuCommand - 1};
  for (int id : ignored) MainTop().onMenuCommand(id);
  std::vector<Handler> after(Seen().order.begin() + static_cast<std::ptrdiff_t>(before), Seen().order.end());
  std::erase(after, Handler::onClockTick);
  EXPECT_TRUE(after.empty());
  EXPECT_EQ(CountOf(Handler::onExitMenu), 1);
}

// ---- The About window, modal.

TEST_F(RealBlockTest, AboutWindowIsModalTheClockTicksOnAndClosingRestoresTheMainWindow) {
  struct Inside {
    bool mainDisabled = false;
    bool aboutShown = false;
    int ticksBefore = 0;
    int ticksAfter = 0;
    std::string aboutText;
  };
  static Inside inside;
  inside = {};
  static int ticks = 0;
  ticks = 0;
  OnCall(Handler::onClockTick, [] { ++ticks; });
  OnCall(Handler::onAboutOk, [] { Unload(kAboutWindow, kAboutOwnItem); });
  OnCall(Handler::onAboutMenu, [] {
    // Scheduled before the window opens; it runs inside the nested loop.
    platform::PostDeferred([] {
      inside.mainDisabled = ReadBool(kMainWindow, kMainOwnItem, prop::kDisabled);
      inside.aboutShown = IsWindowLoaded(kAboutWindow) && ReadBool(kAboutWindow, kAboutOwnItem, prop::kVisible);
      inside.aboutText = std::string(ReadText(kAboutWindow, kAboutText, editprop::kContent).view());
      WriteText(kAboutWindow, kAboutText, editprop::kContent, "changed");
      inside.ticksBefore = ticks;
      platform::RunNestedLoop([] { return ticks < inside.ticksBefore + 3; });
      inside.ticksAfter = ticks;
      ClickCentre(*WidgetOf(kAboutWindow, kAboutOk));  // 确定
    });
    LoadModal(kAboutWindow, kAboutOwnItem);
  });

  ASSERT_FALSE(ReadBool(kMainWindow, kMainOwnItem, prop::kDisabled));
  ASSERT_TRUE(platform::testing::ChooseMenuCommand(MainTop(), kAboutCommand));
  // The command returned once the About window had closed.
  EXPECT_TRUE(inside.aboutShown);
  EXPECT_TRUE(inside.mainDisabled);
  EXPECT_GE(inside.ticksAfter, inside.ticksBefore + 3) << "时钟1 ticks in the nested loop";
  EXPECT_FALSE(inside.aboutText.empty());
  EXPECT_EQ(CountOf(Handler::onAboutOk), 1);
  EXPECT_FALSE(IsWindowLoaded(kAboutWindow));
  EXPECT_FALSE(ReadBool(kMainWindow, kMainOwnItem, prop::kDisabled));

  // Opened again it shows the stored text, not the one written last time.
  const std::string firstText = inside.aboutText;
  ASSERT_TRUE(platform::testing::ChooseMenuCommand(MainTop(), kAboutCommand));
  EXPECT_EQ(inside.aboutText, firstText);
  EXPECT_EQ(CountOf(Handler::onAboutOk), 2);
  EXPECT_FALSE(ReadBool(kMainWindow, kMainOwnItem, prop::kDisabled));
}

// ---- The end.

TEST_F(RealBlockTest, ClosingTheMainWindowEndsTheLoopWithZero) {
  platform::PostDeferred([] { platform::testing::RequestClose(*LiveTopWindow(kMainWindow)); });
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_FALSE(IsWindowLoaded(kMainWindow));
}

// ---- Property rows on the stored controls.

TEST_F(RealBlockTest, ComboSelectionClampsAndFollowsTheUser) {
  WriteInt(kMainWindow, kMeasureList, comboprop::kSelection, 99);
  EXPECT_EQ(ReadInt(kMainWindow, kMeasureList, comboprop::kSelection), 5) << "six items: the last";
  auto* combo = dynamic_cast<platform::ComboControl*>(WidgetOf(kMainWindow, kMeasureList));
  ASSERT_NE(combo, nullptr);
  platform::testing::ChooseItem(*combo, 2);
  platform::ProcessPendingEvents();
  EXPECT_EQ(ReadInt(kMainWindow, kMeasureList, comboprop::kSelection), 2);
  EXPECT_EQ(CountOf(Handler::onMeasureSelected), 1) << "the user's choice raises event 0 once";
}

TEST_F(RealBlockTest, EmptyEntryBoxReadsNullAndNullEmptiesIt) {
  ChoosePage(1);
  EXPECT_EQ(ReadText(kMainWindow, kBarBox, editprop::kContent).get(), nullptr);
  WriteText(kMainWindow, kBarBox, editprop::kContent, "1.5");
  EXPECT_EQ(ReadText(kMainWindow, kBarBox, editprop::kContent).view(), "1.5");
  WriteText(kMainWindow, kBarBox, editprop::kContent, nullptr);
  EXPECT_EQ(ReadText(kMainWindow, kBarBox, editprop::kContent).get(), nullptr);
}

TEST_F(RealBlockTest, GeometryWritesAreClamped) {
  struct Case {
    const char* name;
    int index;
    std::int32_t written, read;
  };
  const Case cases[] = {
      {"width negative", prop::kWidth, -5, 0},
      {"left above the limit", prop::kLeft, 40000, 32627},
      {"top below the limit", prop::kTop, -40000, -32627},
  };
  for (const Case& c : cases) {
    WriteInt(kMainWindow, kCloseButton, c.index, c.written);
    EXPECT_EQ(ReadInt(kMainWindow, kCloseButton, c.index), c.read) << c.name;
  }
}

TEST_F(RealBlockTest, LabelFontSubFields) {
  auto readField = [](int field) { return ReadProperty(kMainWindow, kRelativeLabel, labelprop::kFont, field); };
  EXPECT_EQ(readField(fontfield::kBold), 0u) << "weight 400";
  EXPECT_EQ(readField(fontfield::kSize), 12u) << "16 px at 96 dpi";
  EXPECT_EQ(TextResult(readField(fontfield::kFace)).view(), Gbk("宋体"));

  WriteProperty(kMainWindow, kRelativeLabel, labelprop::kFont, fontfield::kBold, 1, 0);
  EXPECT_EQ(readField(fontfield::kBold), 1u);
  EXPECT_EQ(readField(fontfield::kSize), 12u) << "bold leaves the size";
  WriteProperty(kMainWindow, kRelativeLabel, labelprop::kFont, fontfield::kSize, 9, 0);
  EXPECT_EQ(readField(fontfield::kSize), 9u);
  EXPECT_EQ(TextResult(readField(fontfield::kFace)).view(), Gbk("宋体"));
}

TEST_F(RealBlockTest, RecreatedEditBoxKeepsGeometryVisibilityTextAndFocus) {
  platform::Widget* before = WidgetOf(kMainWindow, kValueBox);
  UnitObject* oldObject = ObjectOf(kMainWindow, kValueBox);
  ClickCentre(*before);
  platform::ProcessPendingEvents();
  ASSERT_EQ(FocusedItem(), kValueBox);
  WriteText(kMainWindow, kValueBox, editprop::kContent, "42");
  std::int32_t geometry[4];
  for (int i = prop::kLeft; i <= prop::kHeight; ++i) geometry[i] = ReadInt(kMainWindow, kValueBox, i);

  WriteBool(kMainWindow, kValueBox, editprop::kMultiLine, true);
  platform::ProcessPendingEvents();

  EXPECT_NE(ObjectOf(kMainWindow, kValueBox), oldObject) << "a new control";
  EXPECT_TRUE(ReadBool(kMainWindow, kValueBox, editprop::kMultiLine));
  for (int i = prop::kLeft; i <= prop::kHeight; ++i) EXPECT_EQ(ReadInt(kMainWindow, kValueBox, i), geometry[i]) << i;
  EXPECT_TRUE(OnScreen(kValueBox));
  EXPECT_EQ(ReadText(kMainWindow, kValueBox, editprop::kContent).view(), "42");
  EXPECT_EQ(FocusedItem(), kValueBox);
  // The new control answers the user: typing goes into it.
  platform::testing::TypeText(*WidgetOf(kMainWindow, kValueBox), "7");
  EXPECT_NE(ReadText(kMainWindow, kValueBox, editprop::kContent).view().find('7'), std::string_view::npos);
}

TEST_F(RealBlockTest, MenuCaptionWriteWithTheSameTextKeepsTheMenu) {
  const int before = MenuBarBuildsForTesting();
  const std::string exit = Gbk("退出");
  WriteText(kMainWindow, kExitMenuItem, menuprop::kCaption, exit.c_str());
  EXPECT_EQ(MenuBarBuildsForTesting(), before);
  EXPECT_EQ(platform::testing::FindMenuItem(MainTop(), kExitCommand).text, exit);
  const std::string quit = Gbk("退出程序");
  WriteText(kMainWindow, kExitMenuItem, menuprop::kCaption, quit.c_str());
  EXPECT_EQ(MenuBarBuildsForTesting(), before + 1);
  EXPECT_EQ(platform::testing::FindMenuItem(MainTop(), kExitCommand).text, quit);
}

}  // namespace
}  // namespace realblock_test
