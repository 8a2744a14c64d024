#pragma once
// Small form blocks built in the tests, and the handler routines they bind.

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "forms/description/form_records.h"
#include "forms/description/handler.h"

namespace runtime_test {

using forms::ItemId;
using forms::WindowId;

inline constexpr WindowId kMain = 0x52010001;
inline constexpr WindowId kDialog = 0x52010002;
inline constexpr WindowId kBroken = 0x52010003;  // holds a control of a unit the runtime does not know
inline constexpr ItemId kOwnItem = 0x06010000;

// Main window controls.
inline constexpr ItemId kTab = 0x16010001;        // pages: {kCloseButton, kShownLabel, kHiddenLabel} | {kPageOneLabel, kPageOneHidden}
inline constexpr ItemId kCloseButton = 0x16010002;
inline constexpr ItemId kShownLabel = 0x16010003;
inline constexpr ItemId kHiddenLabel = 0x16010004;  // stored not visible
inline constexpr ItemId kPageOneLabel = 0x16010005;
inline constexpr ItemId kPageOneHidden = 0x16010006;  // stored not visible
inline constexpr ItemId kEdit = 0x16010007;           // directly on the window
inline constexpr ItemId kCombo = 0x16010008;
// Main window menu: 文件 / 退出, 帮助
inline constexpr ItemId kMenuFile = 0x26010001;
inline constexpr ItemId kMenuExit = 0x26010002;
inline constexpr ItemId kMenuHelp = 0x26010003;
// Dialog controls.
inline constexpr ItemId kDialogButton = 0x16010101;
inline constexpr ItemId kLinkedButton = 0x16010102;  // no events of its own: takes kDialogButton's; overlaps it

/// Positions in the test handler table.
enum HandlerPos : std::int32_t {
  kOnCreated, kOnClick, kOnKeyDrop, kOnCharReplace, kOnExit, kOnEditChanged, kOnWindowEvent3, kOnWindowEvent4,
  kOnCloseRequest, kHandlerCount
};

/// What the handlers saw.
struct Trace {
  int created = 0;
  int clicks = 0;
  int exits = 0;
  std::function<void()> onExit;    // run by the 退出 menu item's handler
  int editChanges = 0;
  bool allControlsAtCreated = false;
  std::function<void()> onCreated;
  ItemId lastClicked = 0;          // the event source of the last click
  std::vector<int> windowEvents;   // the main window's events 0, 3 and 4 in order
  int closeRequests = 0;
  std::int32_t closeAnswer = 0;    // the dialog's answer to its event 1
};
Trace& Seen();

forms::HandlerTable Handlers();
std::vector<forms::WindowRecord> TestWindows();
std::vector<std::uint8_t> TestBlock();

/// Resets the runtime and starts it on the test block.
void StartOnTestBlock();

/// A test on the test block with its main window loaded; the runtime is
/// reset afterwards.
class TestBlockTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace runtime_test
