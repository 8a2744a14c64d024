/*
 * Builds a small form block in memory and binds it to a handler table whose routines record into
 * the shared Trace from Seen(). The block holds a main window with a two-page tab, labels, an edit
 * box, a combo and a menu; a dialog whose second button borrows the first's events; and a window
 * holding a control of a unit the runtime does not know. StartOnTestBlock resets the runtime and
 * the trace, then writes the block and starts on it. The fixture then loads the main window and
 * drains pending events, and TearDown resets the runtime again.
 */
#include "test_block.h"

#include "forms/description/form_writer.h"
#include "forms/description/unit_layouts.h"
#include "forms/description/unit_values.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/runtime/testing.h"
#include "forms/units/unit.h"
#include "platform/event_loop.h"

namespace runtime_test {
namespace {

using namespace forms;

// Every control of MainWindow except the own item and the menu items; OnCreated expects each one
// to be live when event 0 runs.
constexpr ItemId kMainControls[] = {kTab, kCloseButton, kShownLabel, kHiddenLabel, kPageOneLabel, kPageOneHidden, kEdit, kCombo};

forms::HandlerResult NoValue() { return {}; }

// The check is ANDed over kMainControls, so a single missing control makes allControlsAtCreated
// false. It always looks in kMain, including when Broken's event 0 calls it. The test's hook runs
// last, after the counters are updated.
HandlerResult OnCreated(std::span<const std::int32_t>) {
  ++Seen().created;
  Seen().windowEvents.push_back(0);
  bool all = true;
  for (ItemId id : kMainControls) all = all && FindLiveObject(kMain, id) != nullptr;
  Seen().allControlsAtCreated = all;
  if (Seen().onCreated) Seen().onCreated();
  return NoValue();
}
// The item comes from CurrentEventSource, not from the arguments, so a test sees which item the
// runtime names as the source, for example for kLinkedButton.
HandlerResult OnClick(std::span<const std::int32_t>) {
  ++Seen().clicks;
  Seen().lastClicked = CurrentEventSource().item;
  return NoValue();
}
// Answers {true, 0} for any input; it is bound to the close button's event -9.
HandlerResult OnKeyDrop(std::span<const std::int32_t>) { return {true, 0}; }
// Returns 'b' when the first argument is 'a' and 0 otherwise; an empty argument list also gives 0.
// Example: args {97} gives 98.
HandlerResult OnCharReplace(std::span<const std::int32_t> args) {
  return {true, !args.empty() && args[0] == 'a' ? static_cast<std::int32_t>('b') : 0};
}
HandlerResult OnExit(std::span<const std::int32_t>) {
  ++Seen().exits;
  if (Seen().onExit) {
    // Calling Seen().onExit directly would destroy the running callable if it assigns a new hook;
    // the copy keeps it alive until it returns.
    const auto hook = Seen().onExit;  // the hook may replace itself
    hook();
  }
  return NoValue();
}
HandlerResult OnEditChanged(std::span<const std::int32_t>) { ++Seen().editChanges; return NoValue(); }
// Events 3 and 4 go into the same list as event 0, so a test can check their relative order.
HandlerResult OnWindowEvent3(std::span<const std::int32_t>) { Seen().windowEvents.push_back(3); return NoValue(); }
HandlerResult OnWindowEvent4(std::span<const std::int32_t>) { Seen().windowEvents.push_back(4); return NoValue(); }
HandlerResult OnCloseRequest(std::span<const std::int32_t>) {
  ++Seen().closeRequests;
  // The answer is whatever the test stored in closeAnswer, which is 0 after each reset.
  return {true, Seen().closeAnswer};
}

// The order must follow HandlerPos, because the records store positions such as kOnExit, which
// index this table.
constexpr HandlerRoutine kHandlers[kHandlerCount] = {&OnCreated,     &OnClick,        &OnKeyDrop,
                                                     &OnCharReplace, &OnExit,         &OnEditChanged,
                                                     &OnWindowEvent3, &OnWindowEvent4, &OnCloseRequest};

// Only state::kVisible is ever set in stateFlags. A parent of 0 puts the control directly on the
// window, as with kEdit.
ItemRecord Control(ItemId id, UnitCode unit, Geometry g, bool visible, ItemId parent = 0,
                   std::vector<EventPair> events = {}, std::vector<ItemId> children = {}) {
  ControlRecord r;
  r.unit = unit;
  r.geometry = g;
  r.parent = parent;
  r.children = std::move(children);
  r.stateFlags = visible ? state::kVisible : 0;
  r.events = std::move(events);
  return {id, r};
}

// Items built without a handler get kNoHandlerOffset, so a click on 文件 or 帮助 reaches no routine.
ItemRecord Menu(ItemId id, std::uint32_t level, const char* caption, std::int32_t handler = kNoHandlerOffset) {
  MenuItemRecord m;
  m.level = level;
  m.caption = caption;
  m.clickHandler = handler;
  return {id, m};
}

/// Tab data with two page captions, page 0 current.
std::vector<std::uint8_t> TwoPageTabData() {
  // Starts from the layout's defaults and replaces only property 11, the page captions.
  // FindUnitLayout's result is used without a null check.
  constexpr int kPageCaptions = 11;
  const UnitLayout* layout = FindUnitLayout(unit::kTab);
  UnitValues values = DefaultUnitValues(*layout);
  values.stored = true;
  values.version = 1;
  values.byProperty[kPageCaptions] = UnitTextList{"page 0", "page 1"};
  return EncodeUnitData(*layout, values);
}

WindowRecord MainWindow() {
  WindowRecord w;
  w.id = kMain;
  w.items.push_back(Control(kOwnItem, unit::kWindow, {50, 50, 400, 300}, true, 0,
                            {{0, kOnCreated}, {3, kOnWindowEvent3}, {4, kOnWindowEvent4}}));
  // The children list holds page 0's controls, then a 0 that separates the pages, then page 1's
  // controls.
  w.items.push_back(Control(kTab, unit::kTab, {0, 0, 380, 200}, true, 0, {},
                            {kCloseButton, kShownLabel, kHiddenLabel, 0, kPageOneLabel, kPageOneHidden}));
  // Unit data goes to whatever item was pushed last, so this line must stay directly after the
  // tab's push_back.
  std::get<ControlRecord>(w.items.back().body).unitData = TwoPageTabData();
  w.items.push_back(Control(kCloseButton, unit::kButton, {10, 40, 80, 24}, true, kTab, {{0, kOnClick}, {-9, kOnKeyDrop}}));
  w.items.push_back(Control(kShownLabel, unit::kLabel, {10, 70, 80, 24}, true, kTab));
  w.items.push_back(Control(kHiddenLabel, unit::kLabel, {10, 100, 80, 24}, false, kTab));
  w.items.push_back(Control(kPageOneLabel, unit::kLabel, {10, 40, 80, 24}, true, kTab));
  w.items.push_back(Control(kPageOneHidden, unit::kLabel, {10, 70, 80, 24}, false, kTab));
  // With parent 0 the edit box is not on any page, so it stays shown whichever page is current.
  w.items.push_back(Control(kEdit, unit::kEditBox, {10, 210, 120, 24}, true, 0, {{0, kOnEditChanged}, {-11, kOnCharReplace}}));
  w.items.push_back(Control(kCombo, unit::kComboBox, {140, 210, 120, 24}, true, 0));
  // 文件 / 退出, 帮助
  w.items.push_back(Menu(kMenuFile, 0, "\xce\xc4\xbc\xfe"));
  w.items.push_back(Menu(kMenuExit, 1, "\xcd\xcb\xb3\xf6", kOnExit));
  w.items.push_back(Menu(kMenuHelp, 0, "\xb0\xef\xd6\xfa"));
  return w;
}

WindowRecord Dialog() {
  WindowRecord w;
  w.id = kDialog;
  // The dialog's own item sends event 1 to OnCloseRequest, which answers with Seen().closeAnswer.
  w.items.push_back(Control(kOwnItem, unit::kWindow, {80, 80, 200, 150}, true, 0, {{1, kOnCloseRequest}}));
  w.items.push_back(Control(kDialogButton, unit::kButton, {10, 10, 80, 24}, true, 0, {{0, kOnClick}}));
  // Overlaps the right half of the button above; clicks reach the handler of the button above.
  w.items.push_back(Control(kLinkedButton, unit::kButton, {50, 10, 80, 24}, true));
  // Like the tab data, the link is set on the last pushed item, which is the linked button.
  std::get<ControlRecord>(w.items.back().body).eventSourceLink = kDialogButton;
  return w;
}

WindowRecord Broken() {
  constexpr UnitCode kUnknownUnit = 0x00010099;
  WindowRecord w;
  w.id = kBroken;
  // Its event 0 is bound to OnCreated, so a test can tell whether creation ran despite the unknown
  // unit below.
  w.items.push_back(Control(kOwnItem, unit::kWindow, {80, 80, 200, 150}, true, 0, {{0, kOnCreated}}));
  w.items.push_back(Control(0x16010201, unit::kButton, {10, 10, 80, 24}, true));
  w.items.push_back(Control(0x16010202, kUnknownUnit, {10, 40, 80, 24}, true));
  return w;
}

}  // namespace

// A function-local static, so every routine and every test share one Trace; StartOnTestBlock
// replaces it with a fresh one.
Trace& Seen() {
  static Trace trace;
  return trace;
}

HandlerTable Handlers() { return kHandlers; }

std::vector<WindowRecord> TestWindows() { return {MainWindow(), Dialog(), Broken()}; }

std::vector<std::uint8_t> TestBlock() { return WriteFormBlock(TestWindows()); }

void StartOnTestBlock() {
  // Held in a static, so the bytes stay in place after this call returns; each call overwrites
  // them with a newly written block.
  static std::vector<std::uint8_t> block;
  ResetRuntimeForTesting();
  Seen() = Trace{};
  block = TestBlock();
  StartUp({Handlers(), {}, block});
}

// Tests therefore begin after the main window's creation handler and any events queued while
// loading have run.
void TestBlockTest::SetUp() {
  StartOnTestBlock();
  forms::LoadStartupWindow(kMain);
  platform::ProcessPendingEvents();
}

void TestBlockTest::TearDown() {
  // Reset comes first; draining afterwards handles events that are still queued.
  forms::ResetRuntimeForTesting();
  platform::ProcessPendingEvents();
}

}  // namespace runtime_test
