// Behaviour of live units: what their property writes do, which events they
// raise, what they open.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "forms/units/button.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/hyper_linker.h"
#include "forms/units/input_modes.h"
#include "forms/units/radio_box.h"
#include "forms/units/tab.h"
#include "forms/units/timer.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "unit_test_support.h"

namespace forms {
namespace {

using unittest::Create;
using unittest::Data;
using unittest::RecordingHost;
using unittest::TestWindow;

// Num truncates to 32 bits, so a negative such as -5 is written as its two's-complement pattern.
PropertyValue Text(const std::string& s) { return PropertyValue::Bytes(s); }
PropertyValue Num(std::int64_t n) { return PropertyValue::Number(static_cast<std::uint32_t>(n)); }
// Converts a property number to the unit's own index by subtracting the first unit property
// number.
int Index(int property) { return property - prop::kFirstUnitProperty; }

TEST(EditBox, ContentWriteShowsTheTextAndRaisesEventZeroOnce) {
  TestWindow window;
  RecordingHost host;
  auto edit = Create(unit::kEditBox, Data(unit::kEditBox, {{editprop::kContent, std::string("10")}}),
                     window.Area(), &host);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->Get(Index(editprop::kContent)).bytes, "10");
  EXPECT_TRUE(host.events.empty());  // creating raises nothing
  // The content write returns false, the answer the style test reads as no rebuild needed.
  EXPECT_FALSE(edit->Set(Index(editprop::kContent), Text("123.4")));
  platform::ProcessPendingEvents();
  // The write raises event 0 exactly once, delivered with the pending events, and nothing else.
  EXPECT_EQ(host.Count(editevent::kChanged), 1);
  EXPECT_EQ(host.events.size(), 1u);
  EXPECT_EQ(edit->Get(Index(editprop::kContent)).bytes, "123.4");
  EXPECT_EQ(static_cast<platform::EditControl*>(edit->Widget())->Text(), "123.4");
  // Writing empty text raises event 0 as well, two in all, and reads back as empty.
  edit->Set(Index(editprop::kContent), Text(""));  // null text: empty
  EXPECT_EQ(edit->Get(Index(editprop::kContent)).bytes, "");
  EXPECT_EQ(host.Count(editevent::kChanged), 2);
  // A multi-line box keeps its own report silent as well.
  RecordingHost multiHost;
  // The multi-line box is shown and made taller; its content write must still raise exactly one
  // event and keep the CR LF line break.
  auto multi = Create(unit::kEditBox, Data(unit::kEditBox, {{editprop::kMultiLine, 1u}}), window.Area(),
                      &multiHost, {10, 50, 120, 60});
  multi->Widget()->Show();
  multi->Set(Index(editprop::kContent), Text("line 1\r\nline 2"));
  platform::ProcessPendingEvents();
  EXPECT_EQ(multiHost.Count(editevent::kChanged), 1);
  EXPECT_EQ(multiHost.events.size(), 1u);
  EXPECT_EQ(multi->Get(Index(editprop::kContent)).bytes, "line 1\r\nline 2");
}

// The edit control exposes its accept-character hook. Under mode 4 a digit and the point pass, a
// letter is refused and backspace always passes.
TEST(EditBox, TypedCharactersFollowTheInputMode) {
  TestWindow window;
  auto edit = Create(unit::kEditBox, Data(unit::kEditBox, {{editprop::kInputMode, 4u}}), window.Area());
  auto* control = static_cast<platform::EditControl*>(edit->Widget());
  ASSERT_TRUE(control->acceptChar);
  EXPECT_TRUE(control->acceptChar('7'));
  EXPECT_TRUE(control->acceptChar('.'));
  EXPECT_FALSE(control->acceptChar('a'));
  EXPECT_TRUE(control->acceptChar(8));  // backspace
  // Typed as the user types: refused characters never reach the content,
  // and each accepted one is a user change (event 0).
  RecordingHost host;
  auto typed = Create(unit::kEditBox, Data(unit::kEditBox, {{editprop::kInputMode, 4u}}), window.Area(), &host);
  typed->Widget()->Show();
  // Typing "1a.-x2" leaves "1.-2": both letters are dropped, and each of the four kept characters
  // raises one event 0.
  platform::testing::TypeText(*typed->Widget(), "1a.-x2");
  EXPECT_EQ(typed->Get(Index(editprop::kContent)).bytes, "1.-2");
  EXPECT_EQ(host.Count(editevent::kChanged), 4);
  // A mode write changes the hook of the same control at once, with no rebuild.
  edit->Set(Index(editprop::kInputMode), Num(inputmode::kByte));
  EXPECT_FALSE(control->acceptChar('-'));
  edit->Set(Index(editprop::kInputMode), Num(inputmode::kAny));
  EXPECT_TRUE(control->acceptChar('a'));
}

TEST(EditBox, FocusLossRewritesBeforeRaisingMinusEight) {
  TestWindow window;
  RecordingHost host;
  auto edit = Create(unit::kEditBox, Data(unit::kEditBox, {{editprop::kInputMode, 5u}}), window.Area(), &host);
  auto* control = static_cast<platform::EditControl*>(edit->Widget());
  std::string seenAtFocusOut;
  // The handler copies the content when -8 runs, so the test can see whether the rewrite has
  // already taken place.
  host.onEvent = [&](int event) {
    if (event == editevent::kFocusOut) seenAtFocusOut = edit->Get(Index(editprop::kContent)).bytes;
  };
  // Under mode 5 "0300" must become "255" on focus loss, and the caret set at position 2 must stay
  // there.
  edit->Set(Index(editprop::kContent), Text("0300"));
  control->SetCursorPosition(2);
  control->onFocusIn();
  control->onFocusOut();
  EXPECT_EQ(seenAtFocusOut, "255");
  EXPECT_EQ(control->CursorPosition(), 2);  // the caret stays
  EXPECT_EQ(host.Count(editevent::kFocusIn), 1);
  EXPECT_EQ(host.Count(editevent::kFocusOut), 1);
  // The rewrite changes the content: event 0 once, before -8.
  ASSERT_EQ(host.events.size(), 4u);  // the write's 0, -7, the rewrite's 0, -8
  // The order of events is the write's 0, focus in as -7, the rewrite's 0 and -8 last.
  EXPECT_EQ(host.events[2].event, editevent::kChanged);
  EXPECT_EQ(host.events[3].event, editevent::kFocusOut);
  // A text the mode leaves as it is raises no event 0.
  control->onFocusOut();
  // A second focus loss with "255" already in place changes nothing, so event 0 stays at two.
  EXPECT_EQ(host.Count(editevent::kChanged), 2);
  // The rewritten text is kept for re-creation.
  auto again = Create(unit::kEditBox, edit->SaveAll(), window.Area());
  // Saving after the rewrite and rebuilding from the saved data gives "255", so the rewrite
  // reached the stored content.
  EXPECT_EQ(again->Get(Index(editprop::kContent)).bytes, "255");
  // Zero is rewritten to empty under this mode.
  edit->Set(Index(editprop::kContent), Text("0"));
  control->onFocusOut();
  EXPECT_EQ(edit->Get(Index(editprop::kContent)).bytes, "");
  // The handler of event 0 may unload the window: a unit that is gone
  // raises no -8.
  edit->Set(Index(editprop::kContent), Text("999"));
  // The record is cleared so the count that follows covers only this focus loss.
  host.events.clear();
  host.onEvent = [&](int event) {
    // Resetting the owner destroys the unit inside its own event 0 handler, while the focus-loss
    // call is still running.
    if (event == editevent::kChanged) edit.reset();
  };
  control->onFocusOut();
  // The unit is gone after the call, and -8 was never raised.
  EXPECT_EQ(edit, nullptr);
  EXPECT_EQ(host.Count(editevent::kFocusOut), 0);
}

// Each case writes a mode, sets "12" and types "3": read-only modes keep "12", the others give
// "123". In password modes the accessible value shows the stored password character once per
// character, otherwise the content itself.
TEST(EditBox, InputModeWritesSwitchReadOnlyAndPassword) {
  TestWindow window;
  auto edit = Create(unit::kEditBox, Data(unit::kEditBox, {{editprop::kPasswordChar, std::uint32_t('*')}}),
                     window.Area());
  edit->Widget()->Show();
  const int mode = Index(editprop::kInputMode);
  const int content = Index(editprop::kContent);
  struct Case {
    int mode;
    bool readOnly;
    bool password;
  };
  constexpr Case kCases[] = {
      {inputmode::kReadOnly, true, false}, {inputmode::kPassword, false, true},
      {inputmode::kReadOnly, true, false}, {inputmode::kAny, false, false},
      {inputmode::kPassword, false, true}, {inputmode::kDecimalKeys, false, false},
  };
  for (const auto& c : kCases) {
    edit->Set(mode, Num(c.mode));
    edit->Set(content, Text("12"));
    platform::testing::TypeText(*edit->Widget(), "3");
    EXPECT_EQ(edit->Get(content).bytes, c.readOnly ? "12" : "123") << "mode " << c.mode;
    EXPECT_EQ(platform::testing::Accessible(*edit->Widget()).value, c.password ? "***" : edit->Get(content).bytes)
        << "mode " << c.mode;
  }
}

// Set returns whether the control must be built anew: multi-line, border, scroll bars and spin
// buttons do; alignment, input mode, colour and length do not; writing multi-line again with the
// same value returns false.
TEST(EditBox, StyleWritesAnswerWhetherTheControlIsBuiltAnew) {
  TestWindow window;
  auto edit = Create(unit::kEditBox, {}, window.Area());
  struct Case {
    int property;
    std::uint32_t value;
    bool recreate;
  };
  constexpr Case kCases[] = {
      {editprop::kMultiLine, 1, true},    {editprop::kBorderStyle, 4, true},
      {editprop::kScrollBars, 3, true},   {editprop::kSpinButtons, 1, true},
      {editprop::kAlignment, 2, false},   {editprop::kInputMode, 1, false},
      {editprop::kTextColour, 0xFF, false}, {editprop::kMaxLength, 5, false},
      {editprop::kMultiLine, 1, false},   // unchanged: nothing to rebuild
  };
  for (const auto& c : kCases)
    EXPECT_EQ(edit->Set(Index(c.property), Num(c.value)), c.recreate) << "p" << c.property;
  // The value written is what a re-created box starts from.
  auto rebuilt = Create(unit::kEditBox, edit->SaveAll(), window.Area());
  EXPECT_EQ(rebuilt->Get(Index(editprop::kMultiLine)).number, 1u);
  EXPECT_EQ(rebuilt->Get(Index(editprop::kBorderStyle)).number, 4u);

  // A combo box follows the same rule: its style is a rebuild and its text colour is not.
  auto combo = Create(unit::kComboBox, {}, window.Area());
  EXPECT_TRUE(combo->Set(Index(comboprop::kStyle), Num(combostyle::kSimple)));
  EXPECT_FALSE(combo->Set(Index(comboprop::kTextColour), Num(0xFF)));
}

TEST(RadioBox, MembersOfOneParentAreExclusive) {
  TestWindow window;
  RecordingHost host;
  // Both boxes have the window area as parent, so checking the second one clears the first.
  auto first = Create(unit::kRadioBox, Data(unit::kRadioBox, {{radioprop::kChecked, 1u}}), window.Area(), &host,
                      {10, 10, 16, 16}, 0x16010001);
  auto second = Create(unit::kRadioBox, {}, window.Area(), &host, {10, 40, 16, 16}, 0x16010002);
  const int checked = Index(radioprop::kChecked);
  EXPECT_EQ(first->Get(checked).number, 1u);
  EXPECT_EQ(second->Get(checked).number, 0u);
  second->Set(checked, Num(1));
  EXPECT_EQ(first->Get(checked).number, 0u);
  EXPECT_EQ(second->Get(checked).number, 1u);
  // A radio box on another parent is a group of its own.
  TestWindow other;
  // The third box is on another window, so it can be checked while the second box stays checked.
  auto third = Create(unit::kRadioBox, Data(unit::kRadioBox, {{radioprop::kChecked, 1u}}), other.Area());
  EXPECT_EQ(second->Get(checked).number, 1u);
  EXPECT_EQ(third->Get(checked).number, 1u);
  // Clicks are event 0.
  static_cast<platform::RadioControl*>(first->Widget())->onClicked();
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].item, 0x16010001u);
  EXPECT_EQ(host.events[0].event, radioevent::kClicked);
}

TEST(ComboBox, SelectionIsReadFromTheListAndClampedOnWrite) {
  TestWindow window;
  RecordingHost host;
  const UnitTextList items = {"a", "b", "c", "d", "e", "f"};
  auto combo = Create(unit::kComboBox,
                      Data(unit::kComboBox, {{comboprop::kStyle, 2u}, {comboprop::kItems, items},
                                             {comboprop::kSelection, 0u}}),
                      window.Area(), &host);
  const int selection = Index(comboprop::kSelection);
  EXPECT_EQ(combo->Get(selection).number, 0u);
  struct Case {
    std::int32_t written;
    std::int32_t read;
  };
  // With six items the last index is 5, so 99 reads back as 5; -1 means no selection, and any more
  // negative value also reads as -1.
  constexpr Case kCases[] = {{2, 2}, {99, 5}, {5, 5}, {-1, -1}, {-7, -1}};
  for (const auto& c : kCases) {
    combo->Set(selection, Num(c.written));
    EXPECT_EQ(static_cast<std::int32_t>(combo->Get(selection).number), c.read) << c.written;
  }
  // Selection writes raise no event; only a user choice does.
  EXPECT_TRUE(host.events.empty());  // writes choose nothing
  auto* control = static_cast<platform::ComboControl*>(combo->Widget());
  int seen = -2;
  // The handler reads the selection while the event runs, so it shows the new index is stored
  // before event 0 is raised; -2 means it never ran.
  host.onEvent = [&](int) { seen = static_cast<std::int32_t>(combo->Get(selection).number); };
  control->SetCurrentIndex(2);
  control->onItemChosen();
  EXPECT_EQ(seen, 2);  // the new selection is in place when event 0 runs
  EXPECT_EQ(host.Count(comboevent::kItemChosen), 1);
}

TEST(Button, ClickRaisesEventZero) {
  TestWindow window;
  RecordingHost host;
  auto button = Create(unit::kButton, Data(unit::kButton, {{buttonprop::kCaption, std::string("ok")}}),
                       window.Area(), &host, {10, 10, 80, 24});
  button->Widget()->Show();
  // Clicks at the middle of the 80 by 24 button.
  platform::testing::Click(*button->Widget(), 40, 12);
  platform::ProcessPendingEvents();
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].event, buttonevent::kClicked);
}

TEST(ComboBox, ChoosingAnItemRaisesEventZeroWithTheNewSelectionInPlace) {
  TestWindow window;
  RecordingHost host;
  auto combo = Create(unit::kComboBox,
                      Data(unit::kComboBox, {{comboprop::kStyle, 2u},
                                             {comboprop::kItems, UnitTextList{"a", "b", "c", "d"}},
                                             {comboprop::kSelection, 0u}}),
                      window.Area(), &host);
  combo->Widget()->Show();
  const int selection = Index(comboprop::kSelection);
  std::vector<std::int32_t> seen;
  host.onEvent = [&](int) { seen.push_back(static_cast<std::int32_t>(combo->Get(selection).number)); };
  // The item is chosen through the platform's test helper, as a user would; event 0 must already
  // see index 3.
  platform::testing::ChooseItem(*static_cast<platform::ComboControl*>(combo->Widget()), 3);
  platform::ProcessPendingEvents();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], 3);
  EXPECT_EQ(host.events[0].event, comboevent::kItemChosen);
}

// A stored page 7 with three pages is clamped to 2. onChanging returns whether the page may
// change: with no handler value it may, a handler answer of 0 refuses and 1 allows. After changed,
// the page is applied once for this tab's item.
TEST(Tab, PageEventsAndRefusal) {
  TestWindow window;
  RecordingHost host;
  constexpr ItemId kTabItem = 0x16010299;
  auto tab = Create(unit::kTab,
                    Data(unit::kTab, {{tabprop::kPageCaptions, UnitTextList{"p0", "p1", "p2"}},
                                      {tabprop::kCurrentPage, 7u}}),
                    window.Area(), &host, {0, 8, 300, 200}, kTabItem);
  const int page = Index(tabprop::kCurrentPage);
  EXPECT_EQ(tab->Get(page).number, 2u);  // clamped to the page count
  auto* control = static_cast<platform::TabControl*>(tab->Widget());
  control->onClicked();
  EXPECT_EQ(host.Count(tabevent::kClicked), 1);
  EXPECT_TRUE(control->onChanging());  // no handler value: allowed
  host.answer = {true, {true, 0}};
  EXPECT_FALSE(control->onChanging());  // a handler returning 0 refuses
  host.answer = {true, {true, 1}};
  EXPECT_TRUE(control->onChanging());
  host.answer = {};
  control->onChanged();
  EXPECT_EQ(host.Count(tabevent::kChanged), 1);
  ASSERT_EQ(host.appliedPages.size(), 1u);
  EXPECT_EQ(host.appliedPages[0], kTabItem);
  // The event-2 handler may unload the window: the page is then not applied.
  host.onEvent = [&](int event) {
    // Destroying the tab inside its own changed handler must keep the page from being applied, so
    // the count stays at one.
    if (event == tabevent::kChanged) tab.reset();
  };
  control->onChanged();
  EXPECT_EQ(host.appliedPages.size(), 1u);
}

// Addresses the stub opener received, cleared before each case.
std::vector<std::string> g_opened;
// Stub opener that records the address and reports success.
bool RecordOpen(const std::string& utf8) {
  g_opened.push_back(utf8);
  return true;
}

// Clicking a link opens the one target the open-web flag chooses: the web address as given, or the
// mail address with mailto in front. An empty chosen target opens nothing even when the other one
// is set, and a file scheme or a bare command is refused.
TEST(HyperLinker, OpensOnlyItsTargetWithAllowedSchemes) {
  TestWindow window;
  // The previous opener is kept so it can be put back at the end of the test.
  const auto previous = platform::SetAddressOpenerForTesting(&RecordOpen);
  struct Case {
    const char* name;
    std::uint32_t openWeb;
    const char* mail;
    const char* web;
    const char* opened;  // null: nothing opened
  };
  constexpr Case kCases[] = {
      {"web address", 1, "", "https://rorimet.example.org/", "https://rorimet.example.org/"},
      {"plain http", 1, "", "http://example.org/a", "http://example.org/a"},
      {"mail address", 0, "info@example.org", "https://x.org/", "mailto:info@example.org"},
      {"empty web address", 1, "info@example.org", "", nullptr},
      {"empty mail address", 0, "", "https://x.org/", nullptr},
      {"file scheme refused", 1, "", "file:///etc/passwd", nullptr},
      {"command refused", 1, "", "calc.exe", nullptr},
  };
  for (const auto& c : kCases) {
    g_opened.clear();
    auto link = Create(unit::kHyperLinker,
                       Data(unit::kHyperLinker, {{linkprop::kOpenWebAddress, c.openWeb},
                                                 {linkprop::kMailAddress, std::string(c.mail)},
                                                 {linkprop::kWebAddress, std::string(c.web)},
                                                 {linkprop::kCaption, std::string("link")}}),
                       window.Area());
    auto* control = static_cast<platform::PaintedControl*>(link->Widget());
    // A left press at 2,2 inside the link starts the opening.
    control->onLeftDown(2, 2);
    if (c.opened == nullptr) {
      EXPECT_TRUE(g_opened.empty()) << c.name;
    } else {
      ASSERT_EQ(g_opened.size(), 1u) << c.name;
      EXPECT_EQ(g_opened[0], c.opened) << c.name;
    }
  }
  platform::SetAddressOpenerForTesting(previous);
}

// Stub opener that reports failure, as when the desktop cannot open an address.
bool RefuseOpen(const std::string&) { return false; }

// Whether the link's caption shows in pure red (0x0000FF) or pure blue.
bool Shows(const platform::Image& image, bool red) {
  // Looks for any pixel that is strongly red or strongly blue with little green; the thresholds
  // allow for antialiased text.
  for (std::uint32_t p : image.pixels) {
    const int r = unittest::Red(p), b = unittest::Blue(p), g = unittest::Green(p);
    if (g < 60 && (red ? r > 180 && b < 60 : b > 180 && r < 60)) return true;
  }
  return false;
}

// Normal and hover colours are blue and the visited colour is red. Before the click the caption
// must show blue, and after it red only when the opener reported success, blue otherwise.
TEST(HyperLinker, OnlyASuccessfulOpeningMarksTheLinkVisited) {
  TestWindow window;
  struct Case {
    const char* name;
    platform::AddressOpener opener;
    bool visited;
  };
  const Case kCases[] = {{"opened", &RecordOpen, true}, {"desktop refused", &RefuseOpen, false}};
  for (const auto& c : kCases) {
    const auto previous = platform::SetAddressOpenerForTesting(c.opener);
    auto link = Create(unit::kHyperLinker,
                       Data(unit::kHyperLinker, {{linkprop::kOpenWebAddress, 1u},
                                                 {linkprop::kWebAddress, std::string("https://x.org/")},
                                                 {linkprop::kCaption, std::string("WWWWWW")},
                                                 {linkprop::kNormalColour, 0xFF0000u},     // blue
                                                 {linkprop::kHoverColour, 0xFF0000u},
                                                 {linkprop::kVisitedColour, 0x0000FFu},    // red
                                                 {linkprop::kBackground, 0xFFFFFFu}}),
                       window.Area(), nullptr, {10, 10, 120, 24});
    link->Widget()->Show();
    platform::ProcessPendingEvents();
    EXPECT_TRUE(Shows(link->Widget()->Grab(), false)) << c.name;
    static_cast<platform::PaintedControl*>(link->Widget())->onLeftDown(2, 2);
    platform::ProcessPendingEvents();
    const auto image = link->Widget()->Grab();
    EXPECT_EQ(Shows(image, true), c.visited) << c.name;
    EXPECT_EQ(Shows(image, false), !c.visited) << c.name;
    platform::SetAddressOpenerForTesting(previous);
  }
}

TEST(Timer, PeriodStartsStopsAndTicksRaiseEventZero) {
  RecordingHost host;
  auto timer = Create(unit::kTimer, Data(unit::kTimer, {{timerprop::kPeriod, 1u}}), nullptr, &host);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Widget(), nullptr);
  // A 1 ms period is raised to the 10 ms floor.
  EXPECT_EQ(TimerEffectivePeriod(*timer), 10);  // 1 ms runs at the 10 ms floor
  // Waits up to 2 seconds of real time, pumping events every 5 ms, until two ticks have come.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (host.Count(timerevent::kTick) < 2 && std::chrono::steady_clock::now() < until) {
    platform::ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(host.Count(timerevent::kTick), 2);
  // A period of 0 or a negative one stops the timer, and 250 runs as written.
  timer->Set(Index(timerprop::kPeriod), Num(0));
  EXPECT_EQ(TimerEffectivePeriod(*timer), 0);
  timer->Set(Index(timerprop::kPeriod), Num(-5));
  EXPECT_EQ(TimerEffectivePeriod(*timer), 0);
  timer->Set(Index(timerprop::kPeriod), Num(250));
  EXPECT_EQ(TimerEffectivePeriod(*timer), 250);
}

}  // namespace
}  // namespace forms
