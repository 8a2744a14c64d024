// The clock and weekday, the information windows and the ways to end the
// program.

#include <string>

#include "app_fixture.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/units/edit_box.h"
#include "forms/units/label.h"
#include "forms/units/unit.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace apptest {
namespace {

using namespace app::mainwin;

// The clock label's caption, which the program updates from the clock seam.
std::string ClockText() { return TextOf(kClockLabel, forms::labelprop::kCaption); }

// Menu commands: 20000 + the position in the run 文件, 退出, 帮助, 关于, 公司简介.
constexpr int kExitCommand = forms::kFirstMenuCommand + 1;
constexpr int kAboutCommand = forms::kFirstMenuCommand + 3;
constexpr int kCompanyCommand = forms::kFirstMenuCommand + 4;

// Expects the main window to be loaded, because the live top window is dereferenced directly.
platform::TopWindow& MainTop() { return *forms::LiveTopWindow(kWindow); }

using ClockAndWindows = AppTest;

// Each instant is set, then the test waits for a tick to show it. Trailing zero fields are
// dropped: a whole hour shows no minutes or seconds, and midnight shows the date alone.
TEST_F(ClockAndWindows, TheClockShowsTheShortestTimeForm) {
  const struct {
    int hour, minute, second;
    const char* text;
  } instants[] = {
      {9, 5, 3, "2014年11月19日9时5分3秒"},
      {10, 0, 0, "2014年11月19日10时"},
      {10, 30, 0, "2014年11月19日10时30分"},
      {0, 0, 0, "2014年11月19日"},
  };
  for (const auto& at : instants) {
    SetClock(LocalTime(2014, 11, 19, at.hour, at.minute, at.second));
    const std::string expected = Gbk(at.text);
    // RunUntil is needed because the label changes on a timer tick, not when SetClock is called.
    EXPECT_TRUE(RunUntil([&] { return ClockText() == expected; })) << at.text << ", shown " << ClockText();
  }
}

// Weekdays count from Sunday as 0. The Wednesday start day shows 3, and three days later, a
// Saturday, shows 6.
TEST_F(ClockAndWindows, WeekdayNumberOfTheStartDay) {
  // 19 November 2014 was a Wednesday.
  EXPECT_EQ(TextOf(kWeekdayLabel, forms::labelprop::kCaption), "3");
  const struct {
    int day;
    const char* number;
  } days[] = {{16, "0"}, {17, "1"}, {22, "6"}};
  for (const auto& d : days) {
    SetClock(LocalTime(2014, 11, d.day, 12, 0, 0));
    // The weekday is taken at startup, so each day needs a restarted program.
    StartProgram();
    EXPECT_EQ(TextOf(kWeekdayLabel, forms::labelprop::kCaption), d.number) << "day " << d.day;
  }
  // The next day the clock moves on, the weekday stays.
  SetClock(LocalTime(2014, 11, 23, 12, 0, 0));
  EXPECT_TRUE(RunUntil([] { return ClockText() == Gbk("2014年11月23日12时"); }));
  // The clock moved on to the next day, but the weekday still shows the Saturday's 6, as it was
  // when the program started.
  EXPECT_EQ(TextOf(kWeekdayLabel, forms::labelprop::kCaption), "6");
}

// About runs modally inside its menu command. A deferred task runs within that loop, records what
// it sees, overwrites the text, lets the clock tick and clicks OK. The second round checks that
// the window reopens with its stored text, not the overwritten one.
TEST_F(ClockAndWindows, AboutIsModalTheClockTicksAndItOpensAgainAsStored) {
  struct Inside {
    bool mainDisabled = false;
    bool aboutShown = false;
    bool clockMoved = false;
    std::string text;
  };
  // Static so the capture-less deferred lambda can reach it. It is reset because statics outlive a
  // single test.
  static Inside inside;
  inside = {};
  for (int round = 0; round < 2; ++round) {
    // Posted before the menu command, so it runs from the modal loop the command enters, not after
    // the command returns.
    platform::PostDeferred([] {
      inside.aboutShown = forms::IsWindowLoaded(app::aboutwin::kWindow);
      inside.mainDisabled = forms::ReadBool(kWindow, kOwnItem, forms::prop::kDisabled);
      inside.text = std::string(
          forms::ReadText(app::aboutwin::kWindow, app::aboutwin::kText, forms::editprop::kContent).view());
      forms::WriteText(app::aboutwin::kWindow, app::aboutwin::kText, forms::editprop::kContent, "changed");
      SetClock(LocalTime(2014, 11, 19, 10, 0, 0));
      // The clock reaching the new hour while About is open shows that timers keep firing in the
      // modal loop.
      inside.clockMoved = RunUntil([] { return ClockText() == Gbk("2014年11月19日10时"); });
      ClickItem(app::aboutwin::kWindow, app::aboutwin::kOkButton);
    });
    // Read before the command, so in round 1 it holds the text seen in round 0.
    const std::string first = inside.text;
    ASSERT_TRUE(platform::testing::ChooseMenuCommand(MainTop(), kAboutCommand));
    // The menu command returned once the window had closed.
    EXPECT_TRUE(inside.aboutShown);
    EXPECT_TRUE(inside.mainDisabled);
    EXPECT_TRUE(inside.clockMoved);
    EXPECT_FALSE(inside.text.empty());
    if (round == 1) EXPECT_EQ(inside.text, first) << "the stored text, not the one written last time";
    EXPECT_FALSE(forms::IsWindowLoaded(app::aboutwin::kWindow));
    EXPECT_FALSE(forms::ReadBool(kWindow, kOwnItem, forms::prop::kDisabled));
    // Restores the start time so the next round's clock check sees a change again.
    SetClock(LocalTime(2014, 11, 19, 9, 5, 3));
  }
}

// The same deferred pattern as About: the task runs within the modal loop and closes the window
// with its OK button.
TEST_F(ClockAndWindows, CompanyWindowOpensModallyAndClosesWithItsOk) {
  static bool shown = false;
  shown = false;
  platform::PostDeferred([] {
    shown = forms::IsWindowLoaded(app::companywin::kWindow);
    ClickItem(app::companywin::kWindow, app::companywin::kOkButton);
  });
  ASSERT_TRUE(platform::testing::ChooseMenuCommand(MainTop(), kCompanyCommand));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(forms::IsWindowLoaded(app::companywin::kWindow));
  EXPECT_TRUE(forms::IsWindowLoaded(kWindow));
}

TEST_F(ClockAndWindows, CloseButtonEndsTheProgramWithZero) {
  // Deferred so the click happens inside RunMessageLoop, whose return value is the program's exit
  // code.
  platform::PostDeferred([] { ClickItem(kWindow, kCloseButton); });
  EXPECT_EQ(forms::RunMessageLoop(), 0);
  EXPECT_FALSE(forms::IsWindowLoaded(kWindow));
}

TEST_F(ClockAndWindows, ExitMenuEndsTheProgramWithZero) {
  // As with the close button, but through the menu's exit command.
  platform::PostDeferred([] { platform::testing::ChooseMenuCommand(MainTop(), kExitCommand); });
  EXPECT_EQ(forms::RunMessageLoop(), 0);
  EXPECT_FALSE(forms::IsWindowLoaded(kWindow));
}

}  // namespace
}  // namespace apptest
