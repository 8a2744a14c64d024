#pragma once
// The runtime on the program's own form block with a handler table of the
// test's own: every position records its calls, and a test may give a
// position something to do. Helpers act as the user does and read back
// through the property service.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/handler_names.h"
#include "app/ids.h"
#include "app/program_image.h"
#include "forms/description/ids.h"
#include "forms/units/unit.h"
#include "platform/widget.h"
#include "platform/window.h"

namespace realblock_test {

using forms::ItemId;
using forms::WindowId;
using app::Handler;

inline constexpr WindowId kMainWindow = app::mainwin::kWindow;
inline constexpr ItemId kMainOwnItem = app::mainwin::kOwnItem;
inline constexpr WindowId kAboutWindow = app::aboutwin::kWindow;
inline constexpr ItemId kAboutOwnItem = app::aboutwin::kOwnItem;

/// The handlers called so far, in order, and what each position does.
struct Calls {
  std::vector<Handler> order;
  std::array<std::function<void()>, app::kHandlerCount> action;
};
Calls& Seen();
int CountOf(Handler h);
void OnCall(Handler h, std::function<void()> action);

forms::UnitObject* ObjectOf(WindowId window, ItemId item);
platform::Widget* WidgetOf(WindowId window, ItemId item);
platform::TopWindow& MainTop();
bool OnScreen(ItemId item);
void ChoosePage(int page);
/// The item that has the input focus, 0 when none of the main window's.
ItemId FocusedItem();
void ClickCentre(platform::Widget& w);
void LoadModal(WindowId window, ItemId ownItem);
void Unload(WindowId window, ItemId ownItem);
std::string Gbk(const char* utf8);

class RealBlockTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Starts the runtime on the embedded block and loads the main window.
  void StartProgram();

  app::ProgramImage image_{};
  std::vector<Handler> orderAfterLoad_;
};

}  // namespace realblock_test
