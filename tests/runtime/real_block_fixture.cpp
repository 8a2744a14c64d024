/*
 * Supports the tests that run the stored program image. Each handler slot of the image is bound to
 * a generated routine that records its index in Seen().order and runs any action registered for it
 * with OnCall. SetUp clears that record, and StartProgram resets the runtime, builds the image
 * with those routines, starts it, loads the main window and keeps the calls made during that load
 * in orderAfterLoad_. The remaining helpers look up live objects and widgets by window and item
 * and drive the platform layer. TearDown resets the runtime and clears the record again.
 */
#include "real_block_fixture.h"

#include <utility>

#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "forms/runtime/testing.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "values/call_command.h"
#include "values/gbk.h"

namespace realblock_test {

using namespace forms;

// One record shared by every test in the process; SetUp and TearDown replace it with a fresh
// Calls.
Calls& Seen() {
  static Calls calls;
  return calls;
}

int CountOf(Handler h) {
  int n = 0;
  for (Handler seen : Seen().order) n += seen == h ? 1 : 0;
  return n;
}

// Indexed by the handler's number. A later call replaces the earlier action, and the handler's
// routine runs it on each call.
void OnCall(Handler h, std::function<void()> action) {
  Seen().action[static_cast<std::size_t>(h)] = std::move(action);
}

namespace {

// Each instantiation knows its own index N at compile time, which is how a plain function pointer
// can tell the record which handler ran.
template <std::size_t N>
HandlerResult Routine(std::span<const std::int32_t>) {
  Seen().order.push_back(static_cast<Handler>(N));
  // A copy: the action may replace itself.
  if (const auto action = Seen().action[N]) action();
  return {};
}

template <std::size_t... N>
constexpr std::array<HandlerRoutine, sizeof...(N)> MakeRoutines(std::index_sequence<N...>) {
  return {&Routine<N>...};
}
// One routine per handler, indices 0 to kHandlerCount-1, handed in this order to MakeProgramImage.
constexpr auto kRoutines = MakeRoutines(std::make_index_sequence<app::kHandlerCount>());

}  // namespace

UnitObject* ObjectOf(WindowId window, ItemId item) {
  return FindLiveObject(window, item);
}

platform::Widget* WidgetOf(WindowId window, ItemId item) {
  UnitObject* object = ObjectOf(window, item);
  return object ? object->Widget() : nullptr;
}

// Dereferences without a check, so the main window must be loaded.
platform::TopWindow& MainTop() { return *LiveTopWindow(kMainWindow); }

bool OnScreen(ItemId item) { return ReadBool(kMainWindow, item, prop::kVisible); }

void ChoosePage(int page) {
  auto* tab = dynamic_cast<platform::TabControl*>(WidgetOf(kMainWindow, app::mainwin::kTab));
  // On failure, ASSERT_NE returns from this helper only; the calling test goes on.
  ASSERT_NE(tab, nullptr);
  platform::testing::ChooseTab(*tab, page);
  // Processing pending events lets the page change take effect before the helper returns.
  platform::ProcessPendingEvents();
}

ItemId FocusedItem() {
  platform::Widget* focused = platform::Widget::FocusedWidget();
  // Gives 0 when nothing has focus or the focused widget belongs to another window.
  return focused && focused->OwnerWindowId() == kMainWindow ? focused->OwnerItemId() : 0;
}

void ClickCentre(platform::Widget& w) {
  const platform::Rect r = w.Geometry();
  platform::testing::Click(w, r.width / 2, r.height / 2);
}

void LoadModal(WindowId window, ItemId ownItem) {
  const values::ArgValue args[] = {values::ArgValue::WindowRef(window, ownItem), {}, values::ArgValue::FromBool(true)};
  values::CallCommand(values::CommandIndex::LoadWindow, 3, args);
}

void Unload(WindowId window, ItemId ownItem) {
  const values::ArgValue args[] = {values::ArgValue::WindowRef(window, ownItem), {}};
  values::CallCommand(values::CommandIndex::UnloadWindow, 2, args);
}

std::string Gbk(const char* utf8) { return values::Utf8ToGbk(utf8); }

void RealBlockTest::SetUp() {
  Seen() = Calls{};
  StartProgram();
}

void RealBlockTest::TearDown() {
  // The reset comes first, and pending events left by the test are processed only after it.
  ResetRuntimeForTesting();
  platform::ProcessPendingEvents();
  Seen() = Calls{};
}

void RealBlockTest::StartProgram() {
  // Reset and drain first so nothing from an earlier start remains, then clear order so
  // orderAfterLoad_ holds only the calls made by this start.
  ResetRuntimeForTesting();
  platform::ProcessPendingEvents();
  Seen().order.clear();
  // The image is kept in the member image_, which lives as long as the fixture.
  image_ = app::MakeProgramImage(kRoutines);
  StartUp({image_.handlers, image_.constants, image_.formBlock});
  LoadStartupWindow(kMainWindow);
  orderAfterLoad_ = Seen().order;
  // Activating the main window and draining events lets each test start from an active main
  // window.
  MainTop().Activate();
  platform::ProcessPendingEvents();
}

}  // namespace realblock_test
