// Controls: what the user does is reported, what the program sets is not.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/painter.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "values/gbk.h"

namespace {

namespace act = platform::testing;
using values::Utf8ToGbk;

// Fixture giving each test its own shown 400 by 300 top window, whose child area is the parent of
// the controls under test.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetOuterGeometry({0, 0, 400, 300});
    window.ShowWindow(false);
  }
  platform::TopWindow window;
};

// Digits, "-" and "." only, as a numeric input mode does.
bool NumberChar(std::uint32_t c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

struct FilterCase {
  const char* name;
  const char* typedUtf8;
  const char* expectedUtf8;
};
// Each case types its text converted to GBK and expects only the accepted characters to remain.
// The backspace case passes even though NumberChar returns false for '\b': "123\b4" erases the 3
// and leaves "124".
const FilterCase kFilterCases[] = {
    {"digits pass", "12.5", "12.5"},
    {"letters dropped", "1a2b-c", "12-"},
    {"backspace always passes", "123\b4", "124"},
    {"chinese through the input method dropped", "4\xe5\xae\x8b" "2", "42"},   // 4宋2
    {"full-width digit is not a digit", "\xef\xbc\x93" "3", "3"},            // ３3
};

// A fresh box for each case keeps one case's text out of the next, and the case name is streamed
// so that a failure names it.
TEST_F(ControlTest, EditAcceptCharFiltersTypedCharacters) {
  for (const auto& c : kFilterCases) {
    platform::EditControl edit(window.ChildArea(), {});
    edit.acceptChar = NumberChar;
    // Typed and expected texts both go through Utf8ToGbk, so the comparison is on GBK bytes, which
    // is what Text() returns.
    act::TypeText(edit, Utf8ToGbk(c.typedUtf8));
    EXPECT_EQ(edit.Text(), Utf8ToGbk(c.expectedUtf8)) << c.name;
  }
}

// The whole commit arrives as one input-method string, yet the filter is applied character by
// character. "7宋8x9" must become "789", so a commit is not accepted or refused as a whole.
TEST_F(ControlTest, EditFiltersEachCharacterOfOneInputMethodCommit) {
  platform::EditControl edit(window.ChildArea(), {});
  edit.acceptChar = NumberChar;
  act::CommitInput(edit, Utf8ToGbk("7\xe5\xae\x8b" "8x9"));  // 7宋8x9
  // The expected text is plain ASCII, whose GBK bytes are the same as its UTF-8 bytes, so it needs
  // no conversion.
  EXPECT_EQ(edit.Text(), "789");
}

// onChanged counts only the user's edits: SetText leaves the count at zero, one typed character
// raises it to one, and a refused character leaves it there.
TEST_F(ControlTest, EditReportsUserChangesOnly) {
  platform::EditControl edit(window.ChildArea(), {});
  int changes = 0;
  edit.onChanged = [&] { ++changes; };
  edit.SetText("3.14");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(edit.Text(), "3.14");
  // The cursor goes to position 4, the end of "3.14", so the typed "1" is appended to give
  // "3.141".
  edit.SetCursorPosition(4);
  act::TypeText(edit, "1");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit.Text(), "3.141");
  // A refused character changes nothing and reports nothing.
  edit.acceptChar = [](std::uint32_t) { return false; };
  act::TypeText(edit, "x");
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlTest, EditLetterCaseMaxLengthAndMultiLine) {
  platform::EditControl::Style style;
  style.letterCase = platform::LetterCase::Upper;
  style.maxLength = 4;
  platform::EditControl upper(window.ChildArea(), style);
  // Six letters are typed, turned to upper case, and only the first four are kept because
  // maxLength is 4.
  act::TypeText(upper, "abcdef");
  EXPECT_EQ(upper.Text(), "ABCD");

  // The style is reset to its defaults, so the second box is multi-line with no case conversion
  // and no length limit.
  style = {};
  style.multiLine = true;
  platform::EditControl multi(window.ChildArea(), style);
  // A multi-line box keeps the CR LF pair exactly as the program wrote it.
  multi.SetText("one\r\ntwo");
  EXPECT_EQ(multi.Text(), "one\r\ntwo");
}

// What the user types or pastes into a single-line box stops at 32,767
// characters; a longer text the program writes stays whole, and the user
// then adds nothing to it. After a huge paste the box still answers keys.
TEST_F(ControlTest, EditKeepsAtMost32767TypedOrPastedCharacters) {
  constexpr std::size_t kLimit = 32767;
  // 1 << 20 is 1,048,576 characters, about 32 times the limit.
  const std::string megabyte(1 << 20, '7');
  struct LimitCase {
    const char* name;
    std::string written;  // by the program first
    std::string pasted;   // then by the user, at the end
    std::size_t kept;     // characters in the box afterwards
  };
  // In the nearly full case 32,764 characters are written and only 3 of the 5 pasted characters
  // fit, leaving 32,767 characters ending in "987". Program-written texts over the limit keep
  // their full length.
  const LimitCase cases[] = {
      {"short paste", "12", "345", 5},
      {"a megabyte pasted is cut at the limit", "", megabyte, kLimit},
      {"a paste into a nearly full box keeps what fits", std::string(kLimit - 3, '1'), "98765", kLimit},
      {"the program writes past the limit", std::string(kLimit + 100, '1'), "", kLimit + 100},
      {"a paste into the program's longer text adds nothing", std::string(kLimit + 100, '1'), "9", kLimit + 100},
      {"a long program write stays whole", std::string(4 * kLimit, '2'), "", 4 * kLimit},
  };
  // For each case, the program writes its text, the cursor goes to the end, the user pastes, and
  // then the length and the pasted tail are checked.
  for (const auto& c : cases) {
    platform::EditControl edit(window.ChildArea(), {});
    int changes = 0;
    edit.onChanged = [&] { ++changes; };
    edit.SetText(c.written);
    // The cursor goes to the end so that the paste appends. Every text here is ASCII, so its
    // character count equals its byte count.
    edit.SetCursorPosition(static_cast<int>(c.written.size()));
    // Cases with nothing to paste skip the paste, so only the program's write is checked.
    if (!c.pasted.empty()) act::PasteText(edit, c.pasted);
    const std::string text = edit.Text();
    // ASSERT ends the test on a wrong length, because the substr checks below assume that length.
    ASSERT_EQ(text.size(), c.kept) << c.name;
    // added is what the paste contributed. For "12" plus "345", kept is 5 and added is 3, so the
    // tail must be "345". When the written text is already at kept length, added is 0 and both
    // substr calls yield "".
    const std::size_t added = c.kept > c.written.size() ? c.kept - c.written.size() : 0;
    EXPECT_EQ(text.substr(c.written.size()), c.pasted.substr(0, added)) << c.name << ": the paste's start is kept";
    // The next keystrokes are answered: one character out, one in.
    act::TypeText(edit, "\bx");
    const std::string after = edit.Text();
    EXPECT_EQ(after.size(), c.kept) << c.name;
    EXPECT_EQ(after.back(), 'x') << c.name;
    // The backspace and the x each count as a user change. ">=" leaves open whether a paste is
    // reported as well.
    EXPECT_GE(changes, 2) << c.name;
  }
}

// Pixels of a clearly coloured hue: the selection highlight, where the box
// shows one, among black text on white.
int HighlightPixels(const platform::Image& image) {
  int count = 0;
  for (std::uint32_t argb : image.pixels) {
    // A pixel counts when its largest and smallest channels differ by more than 60. Black, white
    // and greys have equal channels and count 0, while 0x3399FF has a spread of 255 - 51 = 204 and
    // counts.
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++count;
  }
  return count;
}

// Four cases cross single-line and multi-line boxes with hideSelection. With the focus the
// highlight must show (more than 50 pixels). After the focus moves to a second box, the highlight
// shows only when hideSelection is false.
TEST_F(ControlTest, EditSelectionWithoutTheFocusShowsOnlyWhenNotHidden) {
  struct Case {
    const char* name;
    bool multiLine;
    bool hideSelection;
  } const cases[] = {
      {"line box hides", false, true},
      {"line box keeps", false, false},
      {"multi-line box hides", true, true},
      {"multi-line box keeps", true, false},
  };
  // The window is activated first, so that focus given to the boxes takes effect.
  window.Activate();
  for (const auto& c : cases) {
    platform::EditControl::Style style;
    style.multiLine = c.multiLine;
    style.hideSelection = c.hideSelection;
    platform::EditControl edit(window.ChildArea(), style);
    // The second box exists only to take the focus away from the first.
    platform::EditControl other(window.ChildArea(), {});
    edit.SetGeometry({8, 8, 200, 24});
    other.SetGeometry({8, 40, 200, 24});
    edit.Show();
    other.Show();
    // Black text on white has equal channels everywhere, so only the highlight's hue is counted by
    // HighlightPixels.
    edit.SetColours(0x000000, 0xFFFFFF);
    edit.SetText("selected text");
    edit.SetFocus();
    edit.SetSelection(0, 8);
    // Pending events are processed so that the repaint happens before Grab.
    platform::ProcessPendingEvents();
    EXPECT_GT(HighlightPixels(edit.Grab()), 50) << c.name << ": with the focus";

    other.SetFocus();
    platform::ProcessPendingEvents();
    // ASSERT stops the test if the focus did not move, since the hidden-selection check would then
    // mean nothing.
    ASSERT_FALSE(edit.HasFocus()) << c.name;
    const int shown = HighlightPixels(edit.Grab());
    if (c.hideSelection)
      EXPECT_EQ(shown, 0) << c.name;
    else
      EXPECT_GT(shown, 50) << c.name;

    // The kept selection is the same one when the focus comes back.
    edit.SetFocus();
    platform::ProcessPendingEvents();
    if (!c.hideSelection) {
      act::TypeText(edit, "x");
      // The kept selection covers "selected", characters 0 to 8, so typing x replaces it and
      // leaves "x text".
      EXPECT_EQ(edit.Text(), "x text") << c.name;
    }
  }
}

// Positions count GBK bytes: 宋 takes two bytes, so position 2 lies between 宋 and a, and the x
// lands there.
TEST_F(ControlTest, EditCursorPositionsCountGbkBytes) {
  platform::EditControl edit(window.ChildArea(), {});
  edit.SetText(Utf8ToGbk("\xe5\xae\x8b" "a"));  // 宋a
  edit.SetCursorPosition(2);
  EXPECT_EQ(edit.CursorPosition(), 2);
  act::TypeText(edit, "x");
  EXPECT_EQ(edit.Text(), Utf8ToGbk("\xe5\xae\x8b" "xa"));
}

// seen starts at -2 so that it differs from -1, the no-selection index. The handler reads
// CurrentIndex, so the reported index must already be the chosen one.
TEST_F(ControlTest, ComboReportsChoiceWithSelectionInPlace) {
  platform::ComboControl combo(window.ChildArea(), platform::ComboStyle::DropDownList);
  combo.SetItems({"%", "ppm", "g/kg"});
  int seen = -2;
  combo.onItemChosen = [&] { seen = combo.CurrentIndex(); };
  combo.SetCurrentIndex(0);
  EXPECT_EQ(seen, -2);  // the program's own choice is not reported
  act::ChooseItem(combo, 2);
  EXPECT_EQ(seen, 2);
  // Choosing an item leaves the list of three items unchanged.
  EXPECT_EQ(combo.Items().size(), 3u);
  combo.SetCurrentIndex(7);
  // Index 7 lies outside the three items, so nothing is selected and the index reads -1 instead of
  // keeping the earlier choice.
  EXPECT_EQ(combo.CurrentIndex(), -1);
}

// Exclusion goes by parent. a and b share the window's child area, while other sits in the group,
// so checking b unchecks a but leaves other checked.
TEST_F(ControlTest, RadioButtonsOfOneParentExcludeEachOther) {
  platform::RadioControl a(window.ChildArea());
  platform::RadioControl b(window.ChildArea());
  platform::GroupControl group(window.ChildArea());
  platform::RadioControl other(&group);
  a.SetChecked(true);
  other.SetChecked(true);
  b.SetChecked(true);
  EXPECT_FALSE(a.IsChecked());
  EXPECT_TRUE(b.IsChecked());
  EXPECT_TRUE(other.IsChecked());
  b.SetChecked(false);  // the checked member can be unchecked by the program
  EXPECT_FALSE(b.IsChecked());
}

// The fixture sets up three pages. onChanging records the page at the moment of asking and returns
// allow, onChanged appends each new page, and onClicked counts clicks on the strip.
class TabTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    tab.SetGeometry({0, 0, 390, 280});
    tab.SetPages({"one", "two", "three"});
    tab.Show();
    tab.onChanging = [this] {
      pageWhenAsked = tab.CurrentPage();
      return allow;
    };
    tab.onChanged = [this] { changedTo.push_back(tab.CurrentPage()); };
    tab.onClicked = [this] { ++clicks; };
  }
  platform::TabControl tab{window.ChildArea()};
  bool allow = true;
  int pageWhenAsked = -1;
  int clicks = 0;
  std::vector<int> changedTo;
};

TEST_F(TabTest, UserPageChangeAsksThenReports) {
  act::ChooseTab(tab, 1);
  // The ask sees page 0, so onChanging runs before the page switches.
  EXPECT_EQ(pageWhenAsked, 0);
  EXPECT_EQ(changedTo, std::vector<int>{1});
  EXPECT_EQ(tab.CurrentPage(), 1);
  // A user's choice of a tab also counts as one click.
  EXPECT_EQ(clicks, 1);
}

// A refused choice keeps page 0 and reports no change. Once allow is true again, the same choice
// goes through and is reported once.
TEST_F(TabTest, RefusedChangeKeepsThePage) {
  allow = false;
  act::ChooseTab(tab, 2);
  EXPECT_EQ(tab.CurrentPage(), 0);
  EXPECT_TRUE(changedTo.empty());
  allow = true;
  act::ChooseTab(tab, 2);
  EXPECT_EQ(changedTo, std::vector<int>{2});
}

// A program page change calls neither onChanging (pageWhenAsked stays -1) nor onChanged.
TEST_F(TabTest, ProgramPageChangeReportsNothingAndChildrenKeepTheirPlace) {
  tab.SetCurrentPage(2);
  EXPECT_EQ(tab.CurrentPage(), 2);
  EXPECT_TRUE(changedTo.empty());
  EXPECT_EQ(pageWhenAsked, -1);
  platform::GroupControl group(tab.ChildArea());
  group.SetGeometry({16, 32, 100, 60});
  group.Show();
  EXPECT_EQ(group.Geometry(), (platform::Rect{16, 32, 100, 60}));
  // The group is made on the tab's ChildArea(), yet Parent() reports the tab itself, and its
  // geometry reads back unchanged.
  EXPECT_EQ(group.Parent(), &tab);
  EXPECT_TRUE(group.IsVisibleOnScreen());
}

// onPaint receives a Painter whose ClientRect is the control's 50 by 20 size at origin 0,0.
TEST_F(ControlTest, PaintedControlPaintsThroughThePainter) {
  platform::PaintedControl painted(window.ChildArea());
  painted.SetGeometry({0, 0, 50, 20});
  platform::Rect client;
  int paints = 0;
  painted.onPaint = [&](platform::Painter& p) {
    ++paints;
    client = p.ClientRect();
    p.FillRect(client, platform::kDefaultColour);
    p.DrawText(client, "\xb1\xea\xc7\xa9", nullptr, 0x0000FF, platform::Painter::kVCentre);
  };
  painted.Show();
  painted.Repaint();
  platform::ProcessPendingEvents();
  // ">= 1" because Show may paint as well as Repaint.
  EXPECT_GE(paints, 1);
  EXPECT_EQ(client, (platform::Rect{0, 0, 50, 20}));
}

// One button face everywhere: a label's fill, the inside of the group box
// around it and the tab page around that show the same colour, so no seam
// shows around a caption.
TEST_F(ControlTest, LabelFillGroupInteriorAndTabPageShowOneColour) {
  platform::TabControl tab(window.ChildArea());
  tab.SetGeometry({0, 0, 390, 280});
  tab.SetPages({"one"});
  platform::GroupControl group(tab.ChildArea());
  group.SetGeometry({16, 40, 200, 120});
  group.SetCaption("\xca\xe4\xc8\xeb");  // 输入
  platform::PaintedControl label(&group);
  label.SetGeometry({20, 30, 60, 24});
  label.onPaint = [](platform::Painter& p) { p.FillRect(p.ClientRect(), platform::kDefaultColour); };
  // Parents are shown before their children, and events are processed so that everything is
  // painted before the grab.
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{&tab, &group, &label}) w->Show();
  platform::ProcessPendingEvents();

  const platform::Image shot = window.Grab();
  ASSERT_FALSE(shot.empty());
  // The pixels are row-major at index y * width + x. The size_t cast keeps the product out of int.
  const auto at = [&](int x, int y) { return shot.pixels[static_cast<std::size_t>(y) * shot.width + x]; };
  // Sample points add each parent's offset. The label's centre is x = 16 + 20 + 30 = 66 and y = 40
  // + 30 + 12 = 82.
  const std::uint32_t labelFill = at(16 + 20 + 30, 40 + 30 + 12);
  // (166, 120) is inside the group box and clear of the label, which spans x 36 to 96.
  EXPECT_EQ(at(16 + 150, 40 + 80), labelFill) << "inside the group box";
  // (300, 200) is outside the group, which spans x 16 to 216, but inside the 390 by 280 tab.
  EXPECT_EQ(at(300, 200), labelFill) << "on the tab page";
}

// The button deletes itself inside its own onClicked, so Click and the events after it must not
// touch the object. The lambda captures button by reference, so the nulling is seen afterwards.
TEST_F(ControlTest, DestroyingAButtonFromItsOwnClick) {
  auto* button = new platform::ButtonControl(window.ChildArea());
  button->SetGeometry({0, 0, 60, 20});
  button->Show();
  bool clicked = false;
  button->onClicked = [&] {
    clicked = true;
    delete button;
    button = nullptr;
  };
  act::Click(*button, 10, 10);
  platform::ProcessPendingEvents();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(button, nullptr);
}

}  // namespace
