// The keyboard on live units: the stored tab-stop bit, Enter on a button,
// and page keys on a Tab raising the same page events as a click on a tab.

#include <gtest/gtest.h>

#include "forms/units/button.h"
#include "forms/units/edit_box.h"
#include "forms/units/tab.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "unit_test_support.h"

namespace forms {
namespace {

using unittest::Data;
using unittest::RecordingHost;
using unittest::TestWindow;

// Virtual key codes handed to the platform's simulated key presses.
constexpr int kTabKey = 0x09;
constexpr int kReturn = 0x0D;
constexpr int kPageDown = 0x22;

// Builds an edit box from an empty unit record with only geometry and the tab-stop bit set, and
// shows it so that it can take the focus.
std::unique_ptr<UnitObject> CreateBox(platform::Widget* parent, platform::Rect r, bool tabStop) {
  CreateParams params;
  params.parent = parent;
  params.left = r.left;
  params.top = r.top;
  params.width = r.width;
  params.height = r.height;
  params.tabStop = tabStop;
  auto box = FindUnitDescriptor(unit::kEditBox)->create(params);
  box->Widget()->Show();
  return box;
}

// The focus order lists all three boxes, so if Tab lands on the last one, the middle box, created
// without the tab-stop bit, was passed over.
TEST(Keyboard, TabPassesOverABoxStoredWithoutTheTabStopBit) {
  TestWindow window;
  platform::ProcessPendingEvents();
  auto first = CreateBox(window.Area(), {10, 10, 80, 24}, true);
  auto skipped = CreateBox(window.Area(), {10, 40, 80, 24}, false);
  auto last = CreateBox(window.Area(), {10, 70, 80, 24}, true);
  platform::Widget::SetFocusOrder({first->Widget(), skipped->Widget(), last->Widget()});
  first->Widget()->SetFocus();
  platform::testing::PressKey(*first->Widget(), kTabKey);
  EXPECT_EQ(platform::Widget::FocusedWidget(), last->Widget());
}

TEST(Keyboard, EnterOnAFocusedButtonRaisesItsClick) {
  TestWindow window;
  RecordingHost host;
  // The button is built from default data and tied to the recording host, so the events it raises
  // can be counted.
  auto button = unittest::Create(unit::kButton, Data(unit::kButton), window.Area(), &host);
  button->Widget()->Show();
  platform::testing::PressKey(*button->Widget(), kReturn);
  EXPECT_EQ(host.Count(buttonevent::kClicked), 1);
}

TEST(Keyboard, CtrlPageDownRaisesThePageEventsOfAClickButNoClick) {
  TestWindow window;
  RecordingHost host;
  // The item id is what the host must record as the tab whose page was applied.
  constexpr ItemId kTabItem = 0x16010299;
  auto tab = unittest::Create(unit::kTab, Data(unit::kTab, {{tabprop::kPageCaptions, UnitTextList{"p0", "p1"}}}),
                              window.Area(), &host, {0, 8, 300, 200}, kTabItem);
  tab->Widget()->Show();
  // The key goes to an edit box inside the tab's child area, so the tab has to act on
  // Ctrl+PageDown sent to its children, not only to itself.
  auto box = CreateBox(tab->Widget()->ChildArea(), {16, 40, 80, 24}, true);
  // Property numbers become the unit's own indices by subtracting the first unit property number.
  const int page = tabprop::kCurrentPage - prop::kFirstUnitProperty;

  platform::testing::PressKey(*box->Widget(), kPageDown, platform::modifier::kCtrl);
  // From page 0 one Ctrl+PageDown moves to page 1, raises changing and changed once each but no
  // click, and applies the page once for this tab's item.
  EXPECT_EQ(tab->Get(page).number, 1u);
  EXPECT_EQ(host.Count(tabevent::kChanging), 1);
  EXPECT_EQ(host.Count(tabevent::kChanged), 1);
  EXPECT_EQ(host.Count(tabevent::kClicked), 0);
  EXPECT_EQ(host.appliedPages, std::vector<ItemId>{kTabItem});

  // A handler answering 0 to "changing" keeps the page, as for a click.
  host.answer = {true, {true, 0}};
  // The handler answer set just above refuses the change, so the page stays at 1 and no second
  // changed event is raised.
  platform::testing::PressKey(*box->Widget(), kPageDown, platform::modifier::kCtrl);
  EXPECT_EQ(tab->Get(page).number, 1u);
  EXPECT_EQ(host.Count(tabevent::kChanged), 1);
}

}  // namespace
}  // namespace forms
