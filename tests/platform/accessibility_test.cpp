// What assistive technology sees: windows as frames or dialogs, painted
// controls as labels, links and images, an edit box as one text object
// described by the labels beside it, the tab strip's buttons in Chinese.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/qt_support.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "values/gbk.h"

namespace {

namespace act = platform::testing;
using values::GbkToUtf8;
using values::Utf8ToGbk;

// Each test gets a 400 x 300 top window, and the controls under test go in its child area.
class AccessibilityTest : public ::testing::Test {
 protected:
  // The geometry is set before ShowWindow, so the window already has its final size when controls
  // are placed in it.
  void SetUp() override {
    window.SetOuterGeometry({0, 0, 400, 300});
    window.ShowWindow(false);
  }
  platform::TopWindow window;
};

// The role must follow SetDialog both ways; turning it off has to bring back "frame" rather than
// leave "dialog" behind.
TEST_F(AccessibilityTest, WindowIsAFrameNamedByItsTitleAndADialogWhenMadeOne) {
  window.SetTitle("Rorimet");
  EXPECT_EQ(act::Accessible(window).role, "frame");
  EXPECT_EQ(act::Accessible(window).name, "Rorimet");
  window.SetDialog(true);
  EXPECT_EQ(act::Accessible(window).role, "dialog");
  window.SetDialog(false);
  EXPECT_EQ(act::Accessible(window).role, "frame");
}

// Each role is checked for role name, name, a GBK description that reads back unchanged, and
// pressability. Only the link is pressable, and pressing it must run onActivate exactly once; for
// the label and the image, pressing fails and onActivate never runs.
TEST_F(AccessibilityTest, PaintedControlsAreLabelsLinksAndImages) {
  struct Case {
    platform::AccessibleRole role;
    const char* roleName;
    bool pressable;
  };
  constexpr Case kCases[] = {
      {platform::AccessibleRole::Label, "label", false},
      {platform::AccessibleRole::Link, "link", true},
      {platform::AccessibleRole::Image, "image", false},
  };
  // A fresh control per case, so the activation count and the role of one case cannot leak into
  // the next.
  for (const Case& c : kCases) {
    platform::PaintedControl painted(window.ChildArea());
    painted.SetAccessibleRole(c.role);
    painted.SetAccessibleName("rorimet.example.org");
    // The description goes in as GBK and the view returns GBK bytes, hence GbkToUtf8 on the
    // comparison.
    painted.SetAccessibleDescription(Utf8ToGbk("图片"));
    int activations = 0;
    painted.onActivate = [&] { ++activations; };
    const act::AccessibleView view = act::Accessible(painted);
    EXPECT_EQ(view.role, c.roleName);
    EXPECT_EQ(view.name, "rorimet.example.org") << c.roleName;
    EXPECT_EQ(GbkToUtf8(view.description), "图片") << c.roleName;
    EXPECT_EQ(act::PressAccessible(painted), c.pressable) << c.roleName;
    EXPECT_EQ(activations, c.pressable ? 1 : 0) << c.roleName;
  }
}

// No SetAccessibleRole call at all: the default must already be "label".
TEST_F(AccessibilityTest, PaintedControlIsALabelUntilToldOtherwise) {
  platform::PaintedControl painted(window.ChildArea());
  EXPECT_EQ(act::Accessible(painted).role, "label");
}

// Both styles must hide the inner editor from the tree, leaving a single "text" node that carries
// the name and value.
TEST_F(AccessibilityTest, EditBoxIsOneTextObjectWithTheEditorsTextAndState) {
  for (const bool multiLine : {false, true}) {
    platform::EditControl::Style style;
    style.multiLine = multiLine;
    platform::EditControl edit(window.ChildArea(), style);
    edit.SetGeometry({10, 10, 120, multiLine ? 60 : 24});
    edit.Show();
    edit.SetAccessibleName(Utf8ToGbk("编辑框1"));
    edit.SetText("12.5");
    const std::vector<act::AccessibleView> tree = act::AccessibleTree(edit);
    ASSERT_EQ(tree.size(), 1u) << "multi-line " << multiLine;
    EXPECT_EQ(tree[0].role, "text");
    EXPECT_EQ(GbkToUtf8(tree[0].name), "编辑框1");
    EXPECT_EQ(tree[0].value, "12.5");
    // Position 4 is just past "12.5", so typing "7" appends and the value must become "12.57".
    // This proves the value follows typed input and not only SetText.
    edit.SetCursorPosition(4);
    act::TypeText(edit, "7");
    EXPECT_EQ(act::Accessible(edit).value, "12.57") << "multi-line " << multiLine;
  }
}

// ---- An edit box described by its neighbours on its line.

enum class Kind { Label, HiddenLabel, Button, List };

// One control placed near the box in a description case, with its kind, geometry and UTF-8 text.
struct Neighbour {
  Kind kind;
  platform::Rect rect;
  const char* text;  // UTF-8; a list's items are "text" and "%", the first current
};

struct DescriptionCase {
  const char* name;
  std::vector<Neighbour> neighbours;
  const char* description;  // UTF-8
};

// The box stands at (150, 24), 96 x 24, as the result rows of the main window.
constexpr platform::Rect kBox = {150, 24, 96, 24};

// The box spans x 150 to 246 and y 24 to 48. A label 16, 38, 72, 20 has its centre at y 48, the
// box's bottom, and is left out. The "%" at 256, 14, 40, 20 has its centre at y 24, the box's top,
// and is kept. Nearest wins: the left label ending at 132 beats the one ending at 40, and "%" at
// 256 beats the label at 300.
const DescriptionCase kDescriptionCases[] = {
    {"caption on the left, unit on the right",
     {{Kind::Label, {16, 24, 72, 24}, "相对湿度："}, {Kind::Label, {256, 24, 40, 24}, "%"}},
     "相对湿度 %"},
    {"colon and blanks trimmed from the end only",
     {{Kind::Label, {48, 24, 64, 24}, " 温  度： "}, {Kind::Label, {256, 24, 40, 24}, "℃"}},
     "温  度 ℃"},
    {"nearest label on each side",
     {{Kind::Label, {0, 24, 40, 24}, "远"}, {Kind::Label, {60, 24, 72, 24}, "近："},
      {Kind::Label, {300, 24, 40, 24}, "远"}, {Kind::Label, {256, 24, 40, 24}, "%"}},
     "近 %"},
    {"a hidden label is passed over for the shown one at its place",
     {{Kind::HiddenLabel, {60, 24, 80, 24}, "露  点："}, {Kind::Label, {60, 24, 80, 24}, "相对湿度："}},
     "相对湿度"},
    {"a centre on the box's top counts, on its bottom not",
     {{Kind::Label, {16, 38, 72, 20}, "下一行："}, {Kind::Label, {256, 14, 40, 20}, "%"}},
     "%"},
    {"a button before the label on the right leaves no unit",
     {{Kind::Label, {16, 24, 120, 24}, "巴(bar)"}, {Kind::Button, {260, 20, 104, 32}, ""},
      {Kind::Label, {280, 24, 64, 24}, "换算"}},
     "巴(bar)"},
    {"a superscript beside the caption is no caption",
     {{Kind::Label, {24, 24, 100, 24}, "公斤力/厘米"}, {Kind::Label, {124, 26, 12, 10}, "2"}},
     "公斤力/厘米"},
    {"a drop-down list on the right gives its current item",
     {{Kind::Label, {48, 24, 80, 24}, "露  点："}, {Kind::List, {256, 24, 80, 24}, "℃ td"}},
     "露  点 ℃ td"},
    {"nothing beside the box", {}, ""},
};

// Labels are painted controls named by the GBK text. Lists are drop-down combos holding the case
// text and "%", with the first current. The unique_ptr keeps each neighbour alive until the case's
// vector goes.
std::unique_ptr<platform::Widget> MakeNeighbour(platform::Widget* parent, const Neighbour& n) {
  std::unique_ptr<platform::Widget> w;
  switch (n.kind) {
    case Kind::Label:
    case Kind::HiddenLabel: {
      auto label = std::make_unique<platform::PaintedControl>(parent);
      label->SetAccessibleName(Utf8ToGbk(n.text));
      w = std::move(label);
      break;
    }
    // A button carries no text; only its place between the box and a label matters.
    case Kind::Button: w = std::make_unique<platform::ButtonControl>(parent); break;
    case Kind::List: {
      auto list = std::make_unique<platform::ComboControl>(parent, platform::ComboStyle::DropDownList);
      list->SetItems({Utf8ToGbk(n.text), "%"});
      list->SetCurrentIndex(0);
      w = std::move(list);
      break;
    }
  }
  w->SetGeometry(n.rect);
  // A hidden label still gets its geometry, so it sits exactly where the shown one does and must
  // be passed over by visibility alone.
  if (n.kind != Kind::HiddenLabel) w->Show();
  return w;
}

// A fresh group per case; its neighbours and box are destroyed at the end of the iteration, so no
// case sees another's controls.
TEST_F(AccessibilityTest, EditBoxIsDescribedByTheControlsBesideItOnItsLine) {
  for (const DescriptionCase& c : kDescriptionCases) {
    platform::GroupControl group(window.ChildArea());
    group.SetGeometry({0, 0, 390, 100});
    group.Show();
    std::vector<std::unique_ptr<platform::Widget>> neighbours;
    for (const Neighbour& n : c.neighbours) neighbours.push_back(MakeNeighbour(&group, n));
    // The box is made after its neighbours and given no description of its own, so whatever it
    // reports is derived from them.
    platform::EditControl box(&group, {});
    box.SetGeometry(kBox);
    box.Show();
    EXPECT_EQ(GbkToUtf8(act::Accessible(box).description), c.description) << c.name;
  }
}

// Two labels share one place and only one is shown at a time, so the description must be worked
// out anew on each query.
TEST_F(AccessibilityTest, DescriptionFollowsTheShownLabelAndTheListAndGivesWayToASetOne) {
  platform::PaintedControl dewPoint(window.ChildArea());
  platform::PaintedControl relative(window.ChildArea());
  platform::ComboControl measure(window.ChildArea(), platform::ComboStyle::DropDownList);
  platform::EditControl box(window.ChildArea(), {});
  dewPoint.SetAccessibleName(Utf8ToGbk("露  点："));
  relative.SetAccessibleName(Utf8ToGbk("相对湿度："));
  measure.SetItems({Utf8ToGbk("℃ td"), "%"});
  measure.SetCurrentIndex(0);
  for (platform::Widget* w : {static_cast<platform::Widget*>(&dewPoint), static_cast<platform::Widget*>(&relative)})
    w->SetGeometry({48, 16, 80, 24});
  measure.SetGeometry({256, 16, 80, 24});
  box.SetGeometry({168, 16, 80, 24});
  // The "relative" label stays hidden here, so only the dew point caption can be found.
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{&dewPoint, &measure, &box}) w->Show();
  EXPECT_EQ(GbkToUtf8(act::Accessible(box).description), "露  点 ℃ td");

  // The user picks "%": the window shows the other label.
  measure.SetCurrentIndex(1);
  // Nothing on the box itself changes. Hiding one label, showing the other and moving the list's
  // current item must alone change the description.
  dewPoint.Hide();
  relative.Show();
  EXPECT_EQ(GbkToUtf8(act::Accessible(box).description), "相对湿度 %");

  // A description set on the box overrides the derived one from then on.
  box.SetAccessibleDescription(Utf8ToGbk("数值"));
  EXPECT_EQ(GbkToUtf8(act::Accessible(box).description), "数值");
}

// Assistive technology keeps the interfaces of live objects only: a
// control's toolkit objects take theirs with them when the control goes, so
// that a new control at the same address never answers with the old one's.
TEST_F(AccessibilityTest, AGoneControlLeavesNoInterfaceBehind) {
  // One of each control kind plus a top window, since each owns toolkit objects with interfaces of
  // their own.
  std::vector<std::unique_ptr<platform::Widget>> controls;
  controls.push_back(std::make_unique<platform::EditControl>(window.ChildArea(), platform::EditControl::Style{}));
  controls.push_back(std::make_unique<platform::ButtonControl>(window.ChildArea()));
  controls.push_back(std::make_unique<platform::ComboControl>(window.ChildArea(), platform::ComboStyle::DropDown));
  controls.push_back(std::make_unique<platform::PaintedControl>(window.ChildArea()));
  controls.push_back(std::make_unique<platform::TabControl>(window.ChildArea()));
  controls.push_back(std::make_unique<platform::TopWindow>());
  std::vector<QAccessible::Id> ids;
  for (const auto& control : controls) {
    // The ids are recorded while the controls live; after destruction, each must resolve to
    // nothing.
    QWidget* root = control->impl().root;
    ids.push_back(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(root)));
    // The edit box's editor and the combo box's list have their own.
    for (QWidget* inner : root->findChildren<QWidget*>())
      ids.push_back(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(inner)));
  }
  // Destroying the controls is not enough. The pending events must run first, or the test could
  // pass or fail on objects not yet deleted.
  controls.clear();
  platform::ProcessPendingEvents();  // the toolkit objects go after their controls
  for (QAccessible::Id id : ids) EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << id;
}

// The strip is given two pages. Its push buttons must be exactly the left and right scroll
// buttons, in that order, with GBK names that read back as the expected Chinese.
TEST_F(AccessibilityTest, TabStripScrollButtonsAreNamedInChinese) {
  platform::TabControl tab(window.ChildArea());
  tab.SetGeometry({0, 0, 390, 280});
  tab.SetPages({"one", "two"});
  tab.Show();
  std::vector<std::string> buttons;
  for (const act::AccessibleView& v : act::AccessibleTree(tab))
    if (v.role == "push button") buttons.push_back(GbkToUtf8(v.name));
  EXPECT_EQ(buttons, (std::vector<std::string>{"向左滚动标签页", "向右滚动标签页"}));
}

// The names of a container's labels as assistive technology lists them.
std::vector<std::string> LabelNames(platform::Widget& container) {
  // Keeps only "label" nodes, in tree order. Names are compared unconverted because the stored
  // names here are ASCII.
  std::vector<std::string> names;
  for (const act::AccessibleView& v : act::AccessibleTree(container))
    if (v.role == "label") names.push_back(v.name);
  return names;
}

// The runtime creates the controls last item first and stacks earlier items
// above later ones; assistive technology must still meet them in stored
// order, in the client area, a group box and a tab control alike.
TEST_F(AccessibilityTest, ContainersListTheirControlsInReadingOrder) {
  // A captioned group is used so its name and role can be checked after the loop.
  platform::GroupControl group(window.ChildArea());
  group.SetCaption(Utf8ToGbk("标准状态"));
  platform::TabControl tab(window.ChildArea());
  tab.SetPages({"one", "two"});
  struct Container {
    const char* name;
    platform::Widget* widget;      // what assistive technology walks
    platform::Widget* childArea;   // where the controls go
  };
  const Container containers[] = {
      {"client area", &window, window.ChildArea()},
      {"group box", &group, group.ChildArea()},
      {"tab control", &tab, tab.ChildArea()},
  };
  const std::vector<std::string> stored = {"first", "second", "third"};
  for (const Container& c : containers) {
    std::vector<std::unique_ptr<platform::PaintedControl>> labels(stored.size());
    // Counts from stored.size() - 1 down to 0 without wrapping the unsigned index, creating the
    // last item first.
    for (std::size_t i = stored.size(); i-- > 0;) {
      labels[i] = std::make_unique<platform::PaintedControl>(c.childArea);
      labels[i]->SetAccessibleName(stored[i]);
      // Reading positions 1 to 3 carry the stored order; the listed order must come from these,
      // not from creation or stacking.
      labels[i]->SetReadingPosition(static_cast<int>(i) + 1);
      labels[i]->Show();
    }
    // Raising last to first leaves "first" on top, so the stacking runs opposite to the stored
    // order.
    for (std::size_t i = stored.size(); i-- > 0;) labels[i]->Raise();
    EXPECT_EQ(LabelNames(*c.widget), stored) << c.name;
    // Restacked by the program, the order stays the stored one.
    labels[2]->Raise();
    labels[0]->StackUnder(*labels[1]);
    EXPECT_EQ(LabelNames(*c.widget), stored) << c.name << " after restacking";
  }
  // The group box is named by its caption and reports the role "panel".
  EXPECT_EQ(GbkToUtf8(act::Accessible(group).name), "标准状态");
  EXPECT_EQ(act::Accessible(group).role, "panel");
  // The tab strip stays the tab control's first child.
  const std::vector<act::AccessibleView> tabTree = act::AccessibleTree(tab);
  // Entry 0 is the tab control itself and entry 1 its first child; the size check guards that
  // index.
  ASSERT_GE(tabTree.size(), 2u);
  EXPECT_EQ(tabTree[1].role, "page tab list");
}

// Each CR LF or bare LF becomes one space, read separately. A blank line between two lines
// therefore gives two spaces, not one.
TEST_F(AccessibilityTest, AMultiLineCaptionIsReadAsOneLine) {
  const struct {
    const char* name;
    const char* caption;
    const char* read;
  } cases[] = {
      {"one line", "相对湿度", "相对湿度"},
      {"two lines", "相对\r\n湿度", "相对 湿度"},
      {"a blank line between", "压力\r\n\r\n单位", "压力  单位"},
      {"a bare line feed", "露点\n温度", "露点 温度"},
  };
  // A fresh label per case, so no earlier name lingers.
  for (const auto& c : cases) {
    platform::PaintedControl label(window.ChildArea());
    label.SetAccessibleName(Utf8ToGbk(c.caption));
    EXPECT_EQ(GbkToUtf8(act::Accessible(label).name), c.read) << c.name;
  }
}

}  // namespace
