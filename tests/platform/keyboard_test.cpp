// The keyboard in our windows: Tab follows the order the runtime gives,
// Enter and Space press the focused button, Esc closes a dialog, and
// Ctrl+Tab / Ctrl+PgDn and their reverse step the pages of a Tab control.

#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace {

namespace act = platform::testing;
using platform::modifier::kCtrl;
using platform::modifier::kShift;

// Win32 virtual-key codes for the keys the tests press.
constexpr int kTab = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetOuterGeometry({0, 0, 400, 300});
    window.ShowWindow(false);
    platform::ProcessPendingEvents();  // active, so that focus can be given
  }
  // Sets the geometry, shows the control, and returns it.
  template <class T>
  T& Place(T& control, platform::Rect r) {
    control.SetGeometry(r);
    control.Show();
    return control;
  }
  platform::TopWindow window;
};

// SetFocusOrder replaces creation order. Forward from c, the label is skipped: a, b, then round to
// c and a. Backward from a: c, b, a, c.
TEST_F(KeyboardTest, TabFollowsTheGivenOrderBothWaysAndPassesOverNoTabStops) {
  platform::EditControl a(window.ChildArea(), {});
  platform::EditControl b(window.ChildArea(), {});
  platform::ButtonControl c(window.ChildArea());
  platform::PaintedControl label(window.ChildArea());
  Place(a, {10, 10, 80, 24});
  Place(b, {10, 40, 80, 24});
  Place(c, {10, 70, 80, 24});
  Place(label, {10, 100, 80, 24});
  // Made a, b, c; ordered c, label, a, b: the label takes no focus.
  platform::Widget::SetFocusOrder({&c, &label, &a, &b});
  c.SetFocus();
  ASSERT_EQ(platform::Widget::FocusedWidget(), &c);
  std::vector<platform::Widget*> forward, back;
  for (int i = 0; i < 4; ++i) {
    act::PressKey(*platform::Widget::FocusedWidget(), kTab);
    forward.push_back(platform::Widget::FocusedWidget());
    ASSERT_NE(forward.back(), nullptr);
  }
  for (int i = 0; i < 4; ++i) {
    act::PressKey(*platform::Widget::FocusedWidget(), kTab, kShift);
    back.push_back(platform::Widget::FocusedWidget());
    ASSERT_NE(back.back(), nullptr);
  }
  EXPECT_EQ(forward, (std::vector<platform::Widget*>{&a, &b, &c, &a}));
  EXPECT_EQ(back, (std::vector<platform::Widget*>{&c, &b, &a, &c}));

  // No tab stop: Tab passes it over, a click still focuses it.
  a.SetTabStop(false);
  b.SetFocus();
  act::PressKey(b, kTab);
  ASSERT_EQ(platform::Widget::FocusedWidget(), &c);
  act::PressKey(c, kTab);
  EXPECT_EQ(platform::Widget::FocusedWidget(), &b) << "c, then round past a to b";
  act::Click(a, 5, 5);
  EXPECT_EQ(platform::Widget::FocusedWidget(), &a);
}

// Only plain Enter or Space clicks the focused button. With Ctrl or Shift, Enter clicks nothing,
// and neither does a letter.
TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
  struct Case {
    const char* name;
    int key;
    int modifiers;
    int clicks;
  };
  constexpr Case kCases[] = {
      {"Enter", kReturn, 0, 1},
      {"Space", kSpace, 0, 1},
      {"Ctrl+Enter", kReturn, kCtrl, 0},
      {"Shift+Enter", kReturn, kShift, 0},
      {"a letter", 'A', 0, 0},
  };
  for (const Case& c : kCases) {
    // A new button for each case gives a fresh click count and focus.
    platform::ButtonControl button(window.ChildArea());
    Place(button, {10, 10, 80, 30});
    int clicks = 0;
    button.onClicked = [&] { ++clicks; };
    button.SetFocus();
    act::PressKey(button, c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

// Enter in a single-line box is neither inserted nor passed to the button that last had the focus,
// so "12\r" leaves "12" and no click.
TEST_F(KeyboardTest, EnterInAnEditBoxPressesNoButton) {
  platform::ButtonControl button(window.ChildArea());
  platform::EditControl edit(window.ChildArea(), {});
  Place(button, {10, 10, 80, 30});
  Place(edit, {10, 50, 80, 24});
  int clicks = 0;
  button.onClicked = [&] { ++clicks; };
  button.SetFocus();  // the button had the focus before the box
  edit.SetFocus();
  act::TypeText(edit, "12\r");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(edit.Text(), "12");
}

// Esc in a dialog calls onCloseRequested once, whichever control has the focus. Returning true
// lets the window close. Shift+Esc, or any window that is not a dialog, leaves it asked nothing
// and visible.
TEST_F(KeyboardTest, EscAsksADialogToCloseAsItsCloseBoxDoes) {
  struct Case {
    const char* name;
    bool dialog;
    int modifiers;
    bool focusOnButton;
    int asked;
  };
  constexpr Case kCases[] = {
      {"dialog, focus in a box", true, 0, false, 1},
      {"dialog, focus on a button", true, 0, true, 1},
      {"dialog, Shift+Esc", true, kShift, false, 0},
      {"other window", false, 0, false, 0},
  };
  for (const Case& c : kCases) {
    platform::TopWindow top;
    top.SetOuterGeometry({0, 0, 300, 200});
    top.SetDialog(c.dialog);
    platform::EditControl edit(top.ChildArea(), {});
    platform::ButtonControl button(top.ChildArea());
    Place(edit, {10, 10, 80, 24});
    Place(button, {10, 50, 80, 30});
    top.ShowWindow(false);
    int asked = 0;
    top.onCloseRequested = [&] {
      ++asked;
      return true;
    };
    // The cast is needed because the two operands of ?: have different control types.
    platform::Widget& focus = c.focusOnButton ? static_cast<platform::Widget&>(button) : edit;
    focus.SetFocus();
    act::PressKey(focus, kEscape, c.modifiers);
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(top.IsVisibleOnScreen(), c.asked == 0) << c.name;
  }
}

// Fixture: a three-page tab holding an edit box and a list whose index starts at 1, plus a box
// outside the tab directly on the window.
class PageKeyTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    Place(tab, {0, 0, 390, 200});
    tab.SetPages({"one", "two", "three"});
    tab.onChanging = [this] { return allow; };
    tab.onChanged = [this] { changedTo.push_back(tab.CurrentPage()); };
    tab.onClicked = [this] { ++clicks; };
    Place(edit, {16, 40, 80, 24});
    Place(list, {16, 80, 80, 24});
    list.SetItems({"MPa", "bar", "mbar"});
    list.SetCurrentIndex(1);
    Place(outside, {10, 230, 80, 24});
  }
  platform::TabControl tab{window.ChildArea()};
  platform::EditControl edit{tab.ChildArea(), {}};
  platform::ComboControl list{tab.ChildArea(), platform::ComboStyle::DropDownList};
  platform::EditControl outside{window.ChildArea(), {}};
  bool allow = true;
  int clicks = 0;
  std::vector<int> changedTo;
};

// Trace: Ctrl+Tab goes 0→1→2→0, wrapping round; Ctrl+Shift+Tab goes 0→2; Ctrl+PgUp goes 2→1;
// Ctrl+PgDn goes 1→2.
TEST_F(PageKeyTest, CtrlTabAndCtrlPageKeysStepThePagesRoundAsTheirTabsDo) {
  struct Step {
    int key;
    int modifiers;
  };
  constexpr Step kSteps[] = {{kTab, kCtrl},          {kTab, kCtrl},      {kTab, kCtrl},
                             {kTab, kCtrl | kShift}, {kPageUp, kCtrl},   {kPageDown, kCtrl}};
  edit.SetFocus();
  for (const Step& s : kSteps) act::PressKey(edit, s.key, s.modifiers);
  EXPECT_EQ(changedTo, (std::vector<int>{1, 2, 0, 2, 1, 2}));
  EXPECT_EQ(clicks, 0) << "a key is no click on the strip";
  EXPECT_EQ(edit.Text(), "") << "the keys went to the Tab control, not into the box";
}

// Two Ctrl+PgDn presses move the page from 0 through 1 to 2, while the list stays on index 1.
TEST_F(PageKeyTest, AListKeepsItsItemWhileCtrlPageKeysStepThePage) {
  list.SetFocus();
  act::PressKey(list, kPageDown, kCtrl);
  act::PressKey(list, kPageDown, kCtrl);
  EXPECT_EQ(tab.CurrentPage(), 2);
  EXPECT_EQ(list.CurrentIndex(), 1);
}

// A box outside the tab still steps the window's Tab control.
TEST_F(PageKeyTest, AControlOutsideStepsTheWindowsTabControl) {
  outside.SetFocus();
  act::PressKey(outside, kTab, kCtrl);
  EXPECT_EQ(changedTo, std::vector<int>{1});
}

// onChanging returns false, so Ctrl+PgDn leaves page 0 and reports nothing.
TEST_F(PageKeyTest, ARefusedStepKeepsThePage) {
  allow = false;
  edit.SetFocus();
  act::PressKey(edit, kPageDown, kCtrl);
  EXPECT_EQ(tab.CurrentPage(), 0);
  EXPECT_TRUE(changedTo.empty());
}

// Drops every Tab key-down, whatever the modifiers, and passes everything else on.
platform::InputAnswer DropCtrlTab(platform::Widget&, const platform::InputEvent& e) {
  if (e.kind == platform::InputKind::KeyDown && e.keyCode == kTab) return {platform::InputAnswer::Drop};
  return {};
}

TEST_F(PageKeyTest, TheRuntimeSeesTheKeyFirstAndMayDropIt) {
  platform::SetPreTranslateHook(&DropCtrlTab);
  edit.SetFocus();
  act::PressKey(edit, kTab, kCtrl);
  act::PressKey(edit, kPageDown, kCtrl);
  platform::SetPreTranslateHook(nullptr);
  EXPECT_EQ(changedTo, std::vector<int>{1}) << "Ctrl+Tab dropped, Ctrl+PgDn passed on";
}

}  // namespace
