// The message loop, modal windows and the end of the program.

#include <gtest/gtest.h>

#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/unit_properties.h"
#include "platform/event_loop.h"
#include "platform/window.h"
#include "test_block.h"
#include "values/call_command.h"

namespace runtime_test {
namespace {

using namespace forms;

void Unload(WindowId window) {
  const values::ArgValue args[] = {values::ArgValue::WindowRef(window, kOwnItem), {}};
  values::CallCommand(values::CommandIndex::UnloadWindow, 2, args);
}

class LoopTest : public testing::Test {
 protected:
  void SetUp() override {
    StartOnTestBlock();
    LoadStartupWindow(kMain);
  }
  void TearDown() override {
    ResetRuntimeForTesting();
    platform::ProcessPendingEvents();
  }
};

TEST_F(LoopTest, ClosingTheLastShownWindowEndsTheLoopWithZero) {
  platform::PostDeferred([] { Unload(kMain); });
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_FALSE(IsWindowLoaded(kMain));
}

TEST_F(LoopTest, ClosingOneOfTwoWindowsKeepsTheLoopRunning) {
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  bool mainStillLoaded = false;
  platform::PostDeferred([&] {
    Unload(kDialog);  // carried out after this step returns
    platform::PostDeferred([&] {
      // The dialog's unload ran before this step; the loop still runs.
      mainStillLoaded = IsWindowLoaded(kMain) && !IsWindowLoaded(kDialog);
      Unload(kMain);
    });
  });
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_TRUE(mainStillLoaded);
}

TEST_F(LoopTest, CloseBoxUnloadsTheWindow) {
  platform::PostDeferred([] { LiveTopWindow(kMain)->onCloseRequested(); });
  EXPECT_EQ(RunMessageLoop(), 0);
}

TEST_F(LoopTest, ModalWindowDisablesTheMainWindowAndItsLoopServesBoth) {
  platform::TopWindow* main = LiveTopWindow(kMain);
  ASSERT_TRUE(main->IsEnabled());
  bool mainDisabled = false;
  bool mainServed = false;
  int ticks = 0;
  platform::Timer timer([&] { ++ticks; });
  timer.Start(10);
  // The next step is scheduled before the dialog opens.
  platform::PostDeferred([&] {
    mainDisabled = !main->IsEnabled();
    // The main window's items still answer inside the nested loop.
    LiveTopWindow(kMain)->onMenuCommand(20001);
    mainServed = Seen().exits == 1;
    platform::Timer waiter([] {});
    platform::RunNestedLoop([&] { return ticks < 3; });
    Unload(kDialog);
  });
  const values::ArgValue args[] = {values::ArgValue::WindowRef(kDialog, kOwnItem), {}, values::ArgValue::FromBool(true)};
  const values::ArgValue loaded = values::CallCommand(values::CommandIndex::LoadWindow, 3, args);
  EXPECT_EQ(loaded.low, 1u);
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(mainServed);
  EXPECT_GE(ticks, 3) << "timers keep ticking in the modal loop";
  EXPECT_FALSE(IsWindowLoaded(kDialog));
  EXPECT_TRUE(main->IsEnabled()) << "its former enabled state is back";
}

TEST_F(LoopTest, ModalWindowRestoresADisabledStateAsItWas) {
  platform::TopWindow* main = LiveTopWindow(kMain);
  main->SetEnabled(false);
  platform::PostDeferred([] { Unload(kDialog); });
  EXPECT_EQ(LoadWindow({kDialog, 0, true}), 0);
  EXPECT_FALSE(main->IsEnabled());
}

TEST_F(LoopTest, ModalWindowOverATopmostParentIsTopmostToo) {
  struct Case {
    const char* name;
    bool parentTopmost;
    WindowId parent;
    bool dialogTopmost;
  };
  const Case cases[] = {
      {"topmost parent", true, kMain, true},
      {"ordinary parent", false, kMain, false},
      {"topmost window, parent not given", true, 0, false},
  };
  for (const Case& c : cases) {
    WriteBool(kMain, kOwnItem, windowprop::kAlwaysOnTop, c.parentTopmost);
    bool topmostInside = !c.dialogTopmost;
    platform::PostDeferred([&] {
      topmostInside = ReadBool(kDialog, kOwnItem, windowprop::kAlwaysOnTop);
      Unload(kDialog);
    });
    EXPECT_EQ(LoadWindow({kDialog, c.parent, true}), 0) << c.name;
    EXPECT_EQ(topmostInside, c.dialogTopmost) << c.name;
    EXPECT_EQ(ReadBool(kMain, kOwnItem, windowprop::kAlwaysOnTop), c.parentTopmost) << c.name << ": parent unchanged";
  }
}

TEST_F(LoopTest, IdleRoutinesRunLastFirstAndLeaveWithTheirWindow) {
  std::vector<int> order;
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  AddIdleRoutine(kMain, [&] { order.push_back(1); });
  AddIdleRoutine(kDialog, [&] { order.push_back(2); });
  platform::PostDeferred([] { Unload(kDialog); });
  platform::PostDeferred([] { platform::PostDeferred([] { Unload(kMain); }); });
  RunMessageLoop();
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], 2);
  EXPECT_EQ(order[1], 1);
  EXPECT_EQ(order.back(), 1) << "the dialog's routine left with it";
}

}  // namespace
}  // namespace runtime_test
