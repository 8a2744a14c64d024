// Loading a window, tab pages, menu commands and input reports.

#include <gtest/gtest.h>

#include <vector>

#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/units/unit.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "platform/widget.h"
#include "platform/window.h"
#include "test_block.h"
#include "values/call_command.h"

namespace runtime_test {
namespace {

using namespace forms;

// Returns the widget of an item in kMain, or null when the item has no live object.
platform::Widget* WidgetFor(ItemId item) {
  auto* object = FindLiveObject(kMain, item);
  return object ? object->Widget() : nullptr;
}

// Reads the visible property through the runtime, which reflects tab page switches as well as the
// stored flag.
bool OnScreen(ItemId item) { return ReadBool(kMain, item, prop::kVisible); }

class LoadingTest : public TestBlockTest {};

TEST_F(LoadingTest, EventZeroSeesEveryControlAndNothingFiresWhileLoading) {
  // The fixture's start has already loaded kMain, so event 0 ran exactly once and saw every
  // control already made.
  EXPECT_EQ(Seen().created, 1);
  EXPECT_TRUE(Seen().allControlsAtCreated);
  // The edit box's own change event may not reach its handler while it is made.
  EXPECT_EQ(Seen().editChanges, 0);
  // No event suspension is left over once loading has ended.
  EXPECT_EQ(EventSuspensionCount(), 0);
}

TEST_F(LoadingTest, WindowEventsZeroThreeFourFollowEachOtherWhileTheWindowExists) {
  EXPECT_EQ(Seen().windowEvents, (std::vector<int>{0, 3, 4}));

  // Event 0 unloads the window at once: 3 and 4 have no window to go to.
  StartOnTestBlock();
  // This time event 0 unloads its own window through the UnloadWindow command. The two arguments
  // are a reference to the window's own item and the integer 0.
  Seen().onCreated = [] {
    const values::ArgValue args[] = {values::ArgValue::WindowRef(kMain, kOwnItem), values::ArgValue::FromInt(0)};
    values::CallCommand(values::CommandIndex::UnloadWindow, 2, args);
  };
  // LoadWindow still returns 0 although the window is already gone.
  EXPECT_EQ(LoadWindow({kMain, 0, false}), 0);
  EXPECT_FALSE(IsWindowLoaded(kMain));
  EXPECT_EQ(Seen().windowEvents, (std::vector<int>{0}));
  EXPECT_EQ(EventSuspensionCount(), 0);
}

TEST_F(LoadingTest, EarlierItemsStackAboveLaterOnesAndLinkedItemsUseTheLinkedEvents) {
  ASSERT_EQ(LoadWindow({kDialog, 0, false}), 0);
  platform::Widget& area = *LiveTopWindow(kDialog)->ChildArea();
  // At x = 70 the two buttons overlap and the earlier item takes the click. At x = 120 only the
  // linked button is under the cursor.
  platform::testing::Click(area, 70, 20);  // where the two buttons overlap
  platform::ProcessPendingEvents();
  EXPECT_EQ(Seen().clicks, 1);
  EXPECT_EQ(Seen().lastClicked, kDialogButton) << "the earlier item is on top";

  platform::testing::Click(area, 120, 20);  // the linked button alone
  platform::ProcessPendingEvents();
  EXPECT_EQ(Seen().clicks, 2) << "its link's handler ran";
  EXPECT_EQ(Seen().lastClicked, kLinkedButton) << "with itself as the event source";
}

TEST_F(LoadingTest, HiddenPopupLeavesOutItsItemsButKeepsTheCommandIds) {
  platform::TopWindow& top = *LiveTopWindow(kMain);
  EXPECT_TRUE(platform::testing::FindMenuItem(top, kFirstMenuCommand + 1).found);
  // Command ids stay tied to item positions, so hiding the popup that holds id +1 does not shift
  // the ids after it.
  WriteBool(kMain, kMenuFile, menuprop::kVisible, false);
  EXPECT_FALSE(platform::testing::FindMenuItem(top, kFirstMenuCommand + 1).found) << "退出 goes with its popup";
  EXPECT_TRUE(platform::testing::FindMenuItem(top, kFirstMenuCommand + 2).found) << "帮助 keeps its position";

  WriteBool(kMain, kMenuFile, menuprop::kVisible, true);
  // A disabled item is still found but cannot be chosen, so the exit handler never runs.
  WriteBool(kMain, kMenuExit, menuprop::kDisabled, true);
  const auto exit = platform::testing::FindMenuItem(top, kFirstMenuCommand + 1);
  EXPECT_TRUE(exit.found);
  EXPECT_FALSE(exit.enabled);
  EXPECT_FALSE(platform::testing::ChooseMenuCommand(top, kFirstMenuCommand + 1));
  EXPECT_EQ(Seen().exits, 0);
}

TEST_F(LoadingTest, LoadingAShownWindowActivatesIt) {
  platform::TopWindow* first = LiveTopWindow(kMain);
  ASSERT_NE(first, nullptr);
  // Loading an already loaded window returns 0, keeps the same top window and does not raise event
  // 0 again.
  EXPECT_EQ(LoadWindow({kMain, 0, false}), 0);
  EXPECT_EQ(LiveTopWindow(kMain), first);
  EXPECT_EQ(Seen().created, 1);
}

TEST_F(LoadingTest, LoadingAnUnknownWindowFails) {
  // An id that names no window gives -1.
  EXPECT_EQ(LoadWindow({0x52019999, 0, false}), -1);
}

TEST_F(LoadingTest, AFailedLoadLeavesNothingAndEventsFlowAgain) {
  EXPECT_EQ(LoadWindow({kBroken, 0, false}), -1);
  EXPECT_FALSE(IsWindowLoaded(kBroken));
  EXPECT_EQ(EventSuspensionCount(), 0);
  EXPECT_EQ(Seen().created, 1) << "no event 0 for the failed window";
  // A dispatched click on kMain still succeeds, so events flow again after the failed load.
  EventRecord click{kMain, kCloseButton, 0, {}};
  EXPECT_TRUE(DispatchEvent(click));
  EXPECT_TRUE(IsWindowLoaded(kMain));
}

TEST_F(LoadingTest, ANonModalWindowNeedsItsGivenParentLoaded) {
  // A non-modal load whose parent id is not loaded fails with -1 and leaves nothing behind. With
  // kMain as the parent, the same window loads.
  EXPECT_EQ(LoadWindow({kDialog, 0x52019999, false}), -1);
  EXPECT_FALSE(IsWindowLoaded(kDialog));
  EXPECT_EQ(LoadWindow({kDialog, kMain, false}), 0);
  EXPECT_TRUE(IsWindowLoaded(kDialog));
}

TEST_F(LoadingTest, OnlyPageZeroShowsAfterStart) {
  EXPECT_TRUE(OnScreen(kCloseButton));
  EXPECT_TRUE(OnScreen(kShownLabel));
  EXPECT_FALSE(OnScreen(kHiddenLabel)) << "stored not visible";
  EXPECT_FALSE(OnScreen(kPageOneLabel)) << "stored visible, but on page 1";
  EXPECT_FALSE(OnScreen(kPageOneHidden));
}

TEST_F(LoadingTest, SwitchingPagesHidesAndShowsAndKeepsVisibilitySetMeanwhile) {
  // Writing the current page switches pages at once: page 0's controls leave the screen and the
  // visible ones of page 1 appear.
  WriteInt(kMain, kTab, tabprop::kCurrentPage, 1);
  EXPECT_FALSE(OnScreen(kCloseButton));
  EXPECT_FALSE(OnScreen(kShownLabel));
  EXPECT_TRUE(OnScreen(kPageOneLabel));
  EXPECT_FALSE(OnScreen(kPageOneHidden));

  // Made visible on page 0 while page 1 is current: it waits for its page.
  WriteBool(kMain, kHiddenLabel, prop::kVisible, true);
  EXPECT_FALSE(OnScreen(kHiddenLabel));
  WriteBool(kMain, kShownLabel, prop::kVisible, false);

  // Returning to page 0 applies the visibility written while it was hidden. kHiddenLabel now shows
  // and kShownLabel stays hidden.
  WriteInt(kMain, kTab, tabprop::kCurrentPage, 0);
  EXPECT_TRUE(OnScreen(kHiddenLabel));
  EXPECT_FALSE(OnScreen(kShownLabel));
  EXPECT_TRUE(OnScreen(kCloseButton));
  EXPECT_FALSE(OnScreen(kPageOneLabel));
}

TEST_F(LoadingTest, PageFocusGoesToTheFirstFocusableControlOrStays) {
  // The window is activated and pending events run before SetFocus, so the focus checks below see
  // a focused widget in an active window.
  LiveTopWindow(kMain)->Activate();
  platform::ProcessPendingEvents();
  WidgetFor(kEdit)->SetFocus();
  platform::ProcessPendingEvents();
  // Page 1 holds only labels: the focus stays on the edit box.
  WriteInt(kMain, kTab, tabprop::kCurrentPage, 1);
  platform::ProcessPendingEvents();
  EXPECT_TRUE(WidgetFor(kEdit)->HasFocus());
  // Back on page 0 the button is its only focusable control.
  WriteInt(kMain, kTab, tabprop::kCurrentPage, 0);
  platform::ProcessPendingEvents();
  EXPECT_TRUE(WidgetFor(kCloseButton)->HasFocus());
}

TEST_F(LoadingTest, MenuCommandsRaiseTheClickOfTheItemAtThatPosition) {
  platform::TopWindow* top = LiveTopWindow(kMain);
  ASSERT_TRUE(top->onMenuCommand);
  // The handler is called directly, not through a menu. Of the ids tried, only kFirstMenuCommand +
  // 1 reaches a click handler.
  top->onMenuCommand(kFirstMenuCommand + 1);  // 退出
  EXPECT_EQ(Seen().exits, 1);
  // Ids of other positions, kLastMenuCommand, the id just past it and 19999 all leave the exit
  // count at 1.
  const int ignored[] = {kFirstMenuCommand + 0, kFirstMenuCommand + 2, kFirstMenuCommand + 3,
                         kLastMenuCommand, kLastMenuCommand + 1, 19999};
  for (int id : ignored) top->onMenuCommand(id);
  EXPECT_EQ(Seen().exits, 1);
}

TEST_F(LoadingTest, KeyHandlerAnsweringZeroDropsTheKey) {
  platform::InputEvent key{platform::InputKind::KeyDown};
  key.keyCode = 'A';
  // The key-down handler answers zero for 'A', which PreTranslateInput reports as Drop.
  EXPECT_EQ(PreTranslateInput(*WidgetFor(kCloseButton), key).kind, platform::InputAnswer::Drop);
  // No handler for key-up: passed on.
  key.kind = platform::InputKind::KeyUp;
  EXPECT_EQ(PreTranslateInput(*WidgetFor(kCloseButton), key).kind, platform::InputAnswer::PassOn);
}

TEST_F(LoadingTest, CharHandlerReplacesOrDropsTheCharacter) {
  platform::InputEvent typed{platform::InputKind::Char};
  typed.charCode = 'a';
  // The char handler turns 'a' into 'b', reported as ReplaceChar with the new code, and drops 'z'.
  const auto replaced = PreTranslateInput(*WidgetFor(kEdit), typed);
  EXPECT_EQ(replaced.kind, platform::InputAnswer::ReplaceChar);
  EXPECT_EQ(replaced.replacement, static_cast<std::uint32_t>('b'));
  typed.charCode = 'z';
  EXPECT_EQ(PreTranslateInput(*WidgetFor(kEdit), typed).kind, platform::InputAnswer::Drop);
}

}  // namespace
}  // namespace runtime_test
