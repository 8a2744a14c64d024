// The keyboard on the program's own windows: Tab through the stored order of
// the shown page, Enter and Space on buttons, nothing from Enter in an entry
// box, Esc on the modal About window, and the page keys of 选择夹1.

#include <gtest/gtest.h>

#include <vector>

#include "app/ids.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/units/edit_box.h"
#include "forms/units/tab.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "real_block_fixture.h"

namespace realblock_test {
namespace {

using namespace forms;
using namespace app::mainwin;
using platform::modifier::kCtrl;
using platform::modifier::kShift;

constexpr int kTabKey = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kAboutCommand = kFirstMenuCommand + 3;  // 帮助 / 关于

/// Presses a key where the focus is in `window` (on the window itself when
/// none of its controls has it).
void Press(int key, int modifiers = 0, WindowId window = kMainWindow) {
  platform::Widget* focused = platform::Widget::FocusedWidget();
  if (!focused || focused->OwnerWindowId() != window) focused = LiveTopWindow(window);
  platform::testing::PressKey(*focused, key, modifiers);
  platform::ProcessPendingEvents();
}

void FocusItem(ItemId item) {
  WidgetOf(kMainWindow, item)->SetFocus();
  platform::ProcessPendingEvents();
}

/// The items Tab reaches from `start`, one per press, `count` presses.
std::vector<ItemId> Walk(ItemId start, std::size_t count, int modifiers) {
  FocusItem(start);
  std::vector<ItemId> seen;
  for (std::size_t i = 0; i < count; ++i) {
    Press(kTabKey, modifiers);
    seen.push_back(FocusedItem());
  }
  return seen;
}

class KeyboardTest : public RealBlockTest {};

TEST_F(KeyboardTest, TabFollowsTheStoredOrderOfTheShownPageBothWays) {
  // Page 0: 分组框1, 分组框2 (the checked radio box of the pair), the two
  // result groups, 关闭, and round to the start.
  std::vector<ItemId> page0 = {kValueBox, kMeasureList, kTemperatureBox, kComputeButton,
                               kPressureBox, kPressureUnitList, kLetDownRadio};
  page0.insert(page0.end(), kStandardRows.begin(), kStandardRows.end());
  page0.insert(page0.end(), kWorkingRows.begin(), kWorkingRows.end());
  page0.push_back(kCloseButton);
  // Page 1: each row's box, then its 换算.
  std::vector<ItemId> page1;
  for (const PageRow& row : kPageRows) page1.insert(page1.end(), {row.box, row.button});

  const std::pair<int, std::vector<ItemId>> pages[] = {{0, page0}, {1, page1}};
  for (const auto& [page, cycle] : pages) {
    ChoosePage(page);
    std::vector<ItemId> forward(cycle.begin() + 1, cycle.end());
    forward.push_back(cycle.front());
    EXPECT_EQ(Walk(cycle.front(), cycle.size(), 0), forward) << "page " << page;
    std::vector<ItemId> back(cycle.rbegin(), cycle.rend());
    EXPECT_EQ(Walk(cycle.front(), cycle.size(), kShift), back) << "page " << page;
  }
}

TEST_F(KeyboardTest, ABoxBuiltAnewKeepsItsPlaceInTheTabOrder) {
  WriteBool(kMainWindow, kTemperatureBox, editprop::kMultiLine, true);
  platform::ProcessPendingEvents();
  EXPECT_EQ(Walk(kMeasureList, 1, 0), std::vector<ItemId>{kTemperatureBox});
  EXPECT_EQ(Walk(kComputeButton, 1, kShift), std::vector<ItemId>{kTemperatureBox});
}

TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
  struct Case {
    const char* name;
    ItemId button;
    int key;
    Handler handler;
  };
  const Case kCases[] = {
      {"Enter on 计算", kComputeButton, kReturn, Handler::onComputeClicked},
      {"Space on 计算", kComputeButton, kSpace, Handler::onComputeClicked},
      {"Enter on 关闭", kCloseButton, kReturn, Handler::onCloseClicked},
  };
  for (const Case& c : kCases) {
    const int before = CountOf(c.handler);
    FocusItem(c.button);
    Press(c.key);
    EXPECT_EQ(CountOf(c.handler), before + 1) << c.name;
  }
}

TEST_F(KeyboardTest, EnterInAnEntryBoxPressesNoButton) {
  for (ItemId box : {kValueBox, kTemperatureBox, kPressureBox}) {
    FocusItem(kComputeButton);  // the last button the user was on
    ClickCentre(*WidgetOf(kMainWindow, box));
    Press(kReturn);
  }
  EXPECT_EQ(CountOf(Handler::onComputeClicked), 0);
  EXPECT_EQ(CountOf(Handler::onCloseClicked), 0);
}

TEST_F(KeyboardTest, PageKeysSwitchThePagesAsTheirTabsDo) {
  struct Step {
    const char* name;
    int key;
    int modifiers;
    int page;
  };
  constexpr Step kSteps[] = {
      {"Ctrl+Tab", kTabKey, kCtrl, 1},           {"Ctrl+Tab", kTabKey, kCtrl, 2},
      {"Ctrl+Tab round", kTabKey, kCtrl, 0},     {"Ctrl+Shift+Tab round", kTabKey, kCtrl | kShift, 2},
      {"Ctrl+PgUp", kPageUp, kCtrl, 1},          {"Ctrl+PgDn", kPageDown, kCtrl, 2},
  };
  FocusItem(kValueBox);
  for (const Step& s : kSteps) {
    Press(s.key, s.modifiers);
    EXPECT_EQ(ReadInt(kMainWindow, kTab, tabprop::kCurrentPage), s.page) << s.name;
    // The runtime applied the page, as after a click on its tab.
    EXPECT_EQ(OnScreen(kValueBox), s.page == 0) << s.name;
    EXPECT_EQ(OnScreen(kBarBox), s.page == 1) << s.name;
  }
  EXPECT_EQ(ReadText(kMainWindow, kValueBox, editprop::kContent).view(), "10") << "no key went into the box";
}

TEST_F(KeyboardTest, EscClosesTheAboutWindowAsItsCloseBoxDoesAndNothingOnTheMainWindow) {
  FocusItem(kValueBox);
  const std::size_t before = Seen().order.size();
  Press(kEscape);
  EXPECT_TRUE(IsWindowLoaded(kMainWindow));
  std::vector<Handler> after(Seen().order.begin() + static_cast<std::ptrdiff_t>(before), Seen().order.end());
  std::erase(after, Handler::onClockTick);
  EXPECT_TRUE(after.empty()) << "Esc on the main window reached a handler";

  static bool aboutShown = false;
  aboutShown = false;
  OnCall(Handler::onAboutMenu, [] {
    // Scheduled before the window opens; it runs inside the modal loop.
    platform::PostDeferred([] {
      aboutShown = IsWindowLoaded(kAboutWindow);
      Press(kEscape, 0, kAboutWindow);
    });
    LoadModal(kAboutWindow, kAboutOwnItem);
  });
  ASSERT_TRUE(platform::testing::ChooseMenuCommand(MainTop(), kAboutCommand));
  // The command returned: Esc ended the modal loop by unloading the window.
  EXPECT_TRUE(aboutShown);
  EXPECT_FALSE(IsWindowLoaded(kAboutWindow));
  EXPECT_EQ(CountOf(Handler::onAboutOk), 0) << "closed, not confirmed";
  EXPECT_FALSE(ReadBool(kMainWindow, kMainOwnItem, prop::kDisabled));
}

}  // namespace
}  // namespace realblock_test
