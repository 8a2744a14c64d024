// The runtime's pre-translation: it sees input before the control and may
// drop it or replace a typed character.

#include <gtest/gtest.h>

#include <vector>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "values/gbk.h"

namespace {

namespace act = platform::testing;
using platform::InputAnswer;
using platform::InputEvent;
using platform::InputKind;

// One event the hook saw, together with its target, kept in arrival order in g_seen.
struct Seen {
  platform::Widget* target;
  InputEvent event;
};
std::vector<Seen> g_seen;

// Drops "x" and the key Q; turns "a" into "b" and "宋" into "体".
InputAnswer Rules(platform::Widget& target, const InputEvent& e) {
  g_seen.push_back({&target, e});
  if (e.kind == InputKind::Char && e.charCode == 'x') return {InputAnswer::Drop};
  if (e.kind == InputKind::Char && e.charCode == 'a') return {InputAnswer::ReplaceChar, 'b'};
  // A double-byte character is compared as one charCode value.
  if (e.kind == InputKind::Char && e.charCode == 0xCBCE) return {InputAnswer::ReplaceChar, 0xCCE5};
  if (e.kind == InputKind::KeyDown && e.keyCode == 'Q') return {InputAnswer::Drop};
  if (e.kind == InputKind::LeftDown && e.x < 10) return {InputAnswer::Drop};
  return {};
}

// The hook is installed for each test and removed in TearDown, so later tests run without it.
class PreTranslate : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen.clear();
    platform::SetPreTranslateHook(&Rules);
    window.SetOuterGeometry({0, 0, 300, 200});
    window.ShowWindow(false);
    edit.SetGeometry({10, 10, 100, 20});
    edit.Show();
  }
  void TearDown() override { platform::SetPreTranslateHook(nullptr); }
  platform::TopWindow window;
  platform::EditControl edit{window.ChildArea(), {}};
};

TEST_F(PreTranslate, DropAndReplaceTypedCharacters) {
  act::TypeText(edit, "axcq");
  // Typing lower-case q sends key code 'Q', which the rules drop.
  EXPECT_EQ(edit.Text(), "bc");  // a→b, x dropped, Q's key press dropped
  act::CommitInput(edit, values::Utf8ToGbk("\xe5\xae\x8b" "1"));  // 宋1
  EXPECT_EQ(edit.Text(), values::Utf8ToGbk("bc\xe4\xbd\x93" "1"));    // bc体1
}

// Each typed character gives KeyDown, Char and KeyUp in that order, so "5" fills entries 0 to 2
// and F1's key-down comes fourth. Every event targets edit and reports the owner's second value.
TEST_F(PreTranslate, ReportsKeyCodesAndCharactersForTheOwningControl) {
  edit.SetOwner(0x52010001, 0x160102EE);
  act::TypeText(edit, "5");
  act::PressKey(edit, 0x70);  // F1
  ASSERT_GE(g_seen.size(), 4u);
  EXPECT_EQ(g_seen[0].event.kind, InputKind::KeyDown);
  EXPECT_EQ(g_seen[0].event.keyCode, '5');
  EXPECT_EQ(g_seen[1].event.kind, InputKind::Char);
  EXPECT_EQ(g_seen[1].event.charCode, static_cast<std::uint32_t>('5'));
  EXPECT_EQ(g_seen[2].event.kind, InputKind::KeyUp);
  EXPECT_EQ(g_seen[3].event.keyCode, 0x70);
  for (const Seen& s : g_seen) {
    EXPECT_EQ(s.target, &edit);
    EXPECT_EQ(s.target->OwnerItemId(), 0x160102EEu);
  }
}

// The press at x 5 is dropped by the x below 10 rule, so the label sees only the one at 30.
// Coordinates are relative to the label: y is 5, not 55.
TEST_F(PreTranslate, MousePressDroppedBeforeTheControlSeesIt) {
  platform::PaintedControl label(window.ChildArea());
  label.SetGeometry({0, 50, 80, 20});
  label.Show();
  std::vector<int> presses;
  label.onLeftDown = [&](int x, int) { presses.push_back(x); };
  act::Click(label, 5, 5);   // dropped by the rule
  act::Click(label, 30, 5);  // passed on
  EXPECT_EQ(presses, std::vector<int>{30});
  int reportedDowns = 0;
  for (const Seen& s : g_seen) {
    if (s.event.kind != InputKind::LeftDown) continue;
    ++reportedDowns;
    EXPECT_EQ(s.target, &label);
    EXPECT_EQ(s.event.y, 5);
  }
  EXPECT_EQ(reportedDowns, 2);  // once each, however far the press travels up
}

// Key codes follow Win32 virtual-key numbering, and the Ctrl modifier comes through in keyState.
// The hook is set and cleared around each press.
TEST(VirtualKeys, Win32Numbering) {
  struct KeyCase { const char* name; int vk; };
  const KeyCase cases[] = {{"A", 'A'}, {"9", '9'}, {"F12", 0x7B}, {"Return", 0x0D},
                           {"Escape", 0x1B}, {"Delete", 0x2E}, {"Left", 0x25}, {"PgDn", 0x22}};
  platform::TopWindow window;
  platform::EditControl edit(window.ChildArea(), {});
  for (const auto& c : cases) {
    g_seen.clear();
    platform::SetPreTranslateHook(&Rules);
    act::PressKey(edit, c.vk, platform::modifier::kCtrl);
    platform::SetPreTranslateHook(nullptr);
    ASSERT_FALSE(g_seen.empty()) << c.name;
    EXPECT_EQ(g_seen.front().event.keyCode, c.vk) << c.name;
    EXPECT_EQ(g_seen.front().event.keyState, platform::modifier::kCtrl) << c.name;
  }
}

}  // namespace
