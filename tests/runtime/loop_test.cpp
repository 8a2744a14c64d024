// The message loop, modal windows and the end of the program.

#include <gtest/gtest.h>

#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/runtime/testing.h"
#include <cstdio>
#include <cstdlib>

#include "platform/event_loop.h"
#include "platform/testing.h"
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

void UnloadAtOnce(WindowId window) {
  const values::ArgValue args[] = {values::ArgValue::WindowRef(window, kOwnItem), values::ArgValue::FromInt(0)};
  values::CallCommand(values::CommandIndex::UnloadWindow, 2, args);
}

class LoopTest : public TestBlockTest {};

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

TEST_F(LoopTest, UnloadWithASecondArgumentUnloadsAtOnce) {
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  UnloadAtOnce(kDialog);
  EXPECT_FALSE(IsWindowLoaded(kDialog));
  EXPECT_FALSE(platform::QuitRequested()) << "the main window is still shown";
}

TEST_F(LoopTest, QuitIsAskedOnlyOnceTheLoopRuns) {
  // Before the loop runs, unloading the last window asks for no quit.
  UnloadAtOnce(kMain);
  EXPECT_FALSE(platform::QuitRequested());
  EXPECT_EQ(RunMessageLoop(), 0) << "no window left: the loop returns at once";
}

TEST_F(LoopTest, CloseBoxRaisesEventOneAndAZeroAnswerKeepsTheWindow) {
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  platform::TopWindow* dialog = LiveTopWindow(kDialog);
  Seen().closeAnswer = 0;
  platform::testing::RequestClose(*dialog);
  platform::ProcessPendingEvents();
  EXPECT_EQ(Seen().closeRequests, 1);
  EXPECT_TRUE(IsWindowLoaded(kDialog));
  EXPECT_TRUE(dialog->IsShown());

  Seen().closeAnswer = 1;
  platform::testing::RequestClose(*dialog);
  platform::ProcessPendingEvents();
  EXPECT_EQ(Seen().closeRequests, 2);
  EXPECT_FALSE(IsWindowLoaded(kDialog));
}

TEST_F(LoopTest, AWindowLoadedAgainStartsFromItsStoredState) {
  // Written before the load: the load shows it.
  WriteInt(kDialog, kDialogButton, prop::kLeft, 30);
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  EXPECT_EQ(ReadInt(kDialog, kDialogButton, prop::kLeft), 30);
  // Written while loaded: gone with the window.
  WriteInt(kDialog, kDialogButton, prop::kLeft, 60);
  WriteBool(kDialog, kDialogButton, prop::kVisible, false);
  WriteText(kDialog, kDialogButton, prop::kTag, "while loaded");
  UnloadAtOnce(kDialog);
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  EXPECT_EQ(ReadInt(kDialog, kDialogButton, prop::kLeft), 30);
  EXPECT_TRUE(ReadBool(kDialog, kDialogButton, prop::kVisible));
  EXPECT_EQ(ReadText(kDialog, kDialogButton, prop::kTag).get(), nullptr);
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

TEST_F(LoopTest, ModalWindowOpenedFromAMenuKeepsItsOwnerUntilItGoes) {
  // A menu command of the main window opens the dialog modally. Inside its
  // loop the user asks the main window to close (refused while the dialog
  // is up), then the program unloads the main window at once and the
  // dialog afterwards; the command returns and the loop ends with 0.
  constexpr int kExitCommand = 20001;  // 文件 / 退出
  struct Observed {
    bool refused = false;
    bool dialogStayed = false;
    bool bothGone = false;
  } seen;
  Seen().onExit = [&] {
    platform::PostDeferred([&] {
      platform::testing::RequestClose(*LiveTopWindow(kMain));
      seen.refused = IsWindowLoaded(kMain) && LiveTopWindow(kMain)->IsVisibleOnScreen();
      seen.dialogStayed = IsWindowLoaded(kDialog);
      UnloadAtOnce(kMain);
      platform::PostDeferred([] { Unload(kDialog); });
    });
    EXPECT_EQ(LoadWindow({kDialog, kMain, true}), 0);
    seen.bothGone = !IsWindowLoaded(kMain) && !IsWindowLoaded(kDialog);
  };
  platform::PostDeferred([] { platform::testing::ChooseMenuCommand(*LiveTopWindow(kMain), kExitCommand); });
  EXPECT_EQ(RunMessageLoop(), 0);
  EXPECT_EQ(Seen().exits, 1);
  EXPECT_TRUE(seen.refused) << "the main window stays while its modal window is up";
  EXPECT_TRUE(seen.dialogStayed);
  EXPECT_TRUE(seen.bothGone);
  platform::ProcessPendingEvents();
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

// ---- The end of the process.

void ReportCleanUpAtExit() {
  // Runs after the runtime's own exit processing (registered before it).
  std::fprintf(stderr, "suspended=%d loaded=%d", EventSuspensionCount() > 0 ? 1 : 0, IsWindowLoaded(kDialog) ? 1 : 0);
}

void RunToTheEndAndExit() {
  ResetRuntimeForTesting();  // the runtime's state outlives the report
  std::atexit(&ReportCleanUpAtExit);
  StartOnTestBlock();
  LoadStartupWindow(kMain);
  // A window still loaded but hidden when the loop ends: the clean-up frees it.
  LoadWindow({kDialog, 0, false});
  WriteBool(kDialog, kOwnItem, prop::kVisible, false);
  platform::PostDeferred([] { Unload(kMain); });
  std::exit(RunMessageLoop());
}

TEST(LoopExitDeathTest, TheCleanUpRunsWhenTheProgramEnds) {
  EXPECT_EXIT(RunToTheEndAndExit(), testing::ExitedWithCode(0), "suspended=1 loaded=0");
}

}  // namespace
}  // namespace runtime_test
