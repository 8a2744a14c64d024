/*
 * Drives the program in-process as a user would. Each test starts from a fixed clock and a freshly
 * started main window. Helpers find an item's live widget and feed it synthetic clicks, keys or
 * list choices. They then drain pending events, so the handlers have run before the test reads
 * properties back. TearDown resets the runtime, drains events, unhooks the clock seam and clears
 * the application state.
 */
#include "app_fixture.h"

#include <chrono>

#include "app/handlers/application_state.h"
#include "app/handlers/handlers.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/testing.h"
#include "forms/units/edit_box.h"
#include "forms/units/unit.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "platform/types.h"
#include "platform/window.h"
#include "values/date_time.h"
#include "values/gbk.h"

namespace apptest {

using namespace app::mainwin;

namespace {
// The time the clock seam reports. FixedClock reads it on every call, so assigning it moves the
// program's clock without registering again.
std::time_t gClock = 0;
std::time_t FixedClock() { return gClock; }
}  // namespace

std::string Gbk(const char* utf8) { return values::Utf8ToGbk(utf8); }

std::string TextOf(forms::ItemId item, int index) {
  return std::string(forms::ReadText(kWindow, item, index).view());
}

std::string BoxText(forms::ItemId box) { return TextOf(box, forms::editprop::kContent); }

bool Visible(forms::ItemId item) { return forms::ReadBool(kWindow, item, forms::prop::kVisible); }

// A missing object or widget is reported with the item id in hex.
platform::Widget& WidgetOf(forms::WindowId window, forms::ItemId item) {
  auto* object = forms::FindLiveObject(window, item);
  EXPECT_NE(object, nullptr) << std::hex << item;
  EXPECT_NE(object->Widget(), nullptr) << std::hex << item;
  return *object->Widget();
}

void ClickItem(forms::WindowId window, forms::ItemId item) {
  platform::Widget& w = WidgetOf(window, item);
  const platform::Rect r = w.Geometry();
  // Clicks the middle of the widget, so the hit lands inside it whatever its size.
  platform::testing::Click(w, r.width / 2, r.height / 2);
  // Drains pending events so the click's handlers have finished before the caller reads results.
  platform::ProcessPendingEvents();
}

void TypeInto(forms::ItemId box, const std::string& gbk) {
  ClickItem(kWindow, box);
  platform::Widget& w = WidgetOf(kWindow, box);
  // Ctrl+A after the click selects the whole content, so the typed text replaces it instead of
  // being inserted.
  platform::testing::PressKey(w, 'A', platform::modifier::kCtrl);
  platform::testing::TypeText(w, gbk);
  platform::ProcessPendingEvents();
}

void ChooseListItem(forms::ItemId list, int index) {
  // Through ASSERT, a list that is not a combo control fails the test and returns from this
  // helper.
  auto* combo = dynamic_cast<platform::ComboControl*>(&WidgetOf(kWindow, list));
  ASSERT_NE(combo, nullptr);
  platform::testing::ChooseItem(*combo, index);
  platform::ProcessPendingEvents();
}

void ChoosePage(int page) {
  auto* tab = dynamic_cast<platform::TabControl*>(&WidgetOf(kWindow, kTab));
  ASSERT_NE(tab, nullptr);
  platform::testing::ChooseTab(*tab, page);
  platform::ProcessPendingEvents();
}

bool RunUntil(const std::function<bool()>& done) {
  // 时钟1 ticks every 10 ms, so the loop wakes often enough to look.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The nested loop keeps running while the predicate holds, that is, until done is true or five
  // seconds have passed.
  platform::RunNestedLoop([&] { return !done() && std::chrono::steady_clock::now() < deadline; });
  // Asks done once more, so the answer reflects the state when the loop ended rather than which
  // condition stopped it.
  return done();
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // -1 lets mktime work out whether daylight saving applies, so the result is the given local
  // wall-clock time.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

void SetClock(std::time_t t) {
  gClock = t;
  values::SetClockForTesting(&FixedClock);
}

void AppTest::SetUp() {
  // The start instant is a Wednesday, which the weekday and clock tests rely on.
  SetClock(LocalTime(2014, 11, 19, 9, 5, 3));  // a Wednesday
  StartProgram();
}

void AppTest::TearDown() {
  // Resets the runtime first and drains the events it left queued, before the clock seam and
  // application state are cleared.
  forms::ResetRuntimeForTesting();
  platform::ProcessPendingEvents();
  values::SetClockForTesting(nullptr);
  app::State() = {};
}

void AppTest::StartProgram() {
  // Ending any running program and clearing state first lets a test call this midway to restart,
  // as the weekday test does.
  forms::ResetRuntimeForTesting();
  platform::ProcessPendingEvents();
  app::State() = {};
  // Builds the image from the real handler table and starts the forms runtime on its handlers,
  // constants and form block.
  image_ = app::MakeProgramImage(app::ApplicationHandlers());
  forms::StartUp({image_.handlers, image_.constants, image_.formBlock});
  forms::LoadStartupWindow(kWindow);
  // Activates the main window and drains events, so startup handlers have run before the first
  // assertion.
  forms::LiveTopWindow(kWindow)->Activate();
  platform::ProcessPendingEvents();
}

}  // namespace apptest
