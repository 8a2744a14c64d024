// Top-level windows: the stored outer size leaves room for the stored
// layout, the menu bar reports commands, closing can be refused.

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>

#include <memory>

#include "platform/event_loop.h"
#include "platform/qt_support.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace {

namespace act = platform::testing;

// 文件 / 退出, 帮助 / 关于 (Ctrl+F5, disabled) / 公司简介
std::vector<platform::MenuEntry> MainMenu() {
  // Each entry holds, in order, a nesting level (0 for a popup, 1 for its items), GBK text, a
  // command id, a disabled flag, a checked flag, shortcut text, and a key code with modifiers.
  std::vector<platform::MenuEntry> menu(5);
  menu[0] = {0, "\xce\xc4\xbc\xfe", 20000, false, false, "", 0, 0};
  menu[1] = {1, "\xcd\xcb\xb3\xf6", 20001, false, false, "", 0, 0};
  menu[2] = {0, "\xb0\xef\xd6\xfa", 20002, false, false, "", 0, 0};
  menu[3] = {1, "\xb9\xd8\xd3\xda", 20003, true, false, "Ctrl+F5", 0x74, platform::modifier::kCtrl};
  menu[4] = {1, "\xb9\xab\xcb\xbe\xbc\xf2\xbd\xe9", 20004, false, true, "", 0, 0};
  return menu;
}

struct WindowCase {
  const char* name;
  platform::Rect outer;
  bool menu;
  platform::Size mustHold;  // the furthest extent of the stored children
};
// The about case spells its extent as an 8 pixel margin plus the child size, 8 + 336 by 8 + 304,
// which is 344 by 312.
const WindowCase kWindowCases[] = {
    {"main window", {10, 20, 778, 670}, true, {776, 624}},
    {"about window", {0, 0, 360, 340}, false, {8 + 336, 8 + 304}},
    {"company window", {0, 0, 540, 482}, false, {536, 456}},
};

TEST(TopWindow, ClientAreaHoldsTheStoredLayout) {
  // Each case builds a fresh window with the default frame, the menu only for the main window, and
  // the stored outer rectangle.
  for (const auto& c : kWindowCases) {
    platform::TopWindow window;
    window.SetFrame(platform::FrameStyle{});
    if (c.menu) window.SetMenu(MainMenu());
    window.SetOuterGeometry(c.outer);
    window.ShowWindow(false);
    // Pending events run before measuring, so the frame and menu bar are laid out when ClientSize
    // is read.
    platform::ProcessPendingEvents();
    const platform::Size client = window.ClientSize();
    // The client area must still reach the children's furthest extent after the frame, and for the
    // main window the menu bar, take their share of the outer size.
    EXPECT_GE(client.width, c.mustHold.width) << c.name;
    EXPECT_GE(client.height, c.mustHold.height) << c.name;
    // The outer size reads back as stored.
    EXPECT_EQ(window.Geometry().width, c.outer.width) << c.name;
    EXPECT_EQ(window.Geometry().height, c.outer.height) << c.name;
    EXPECT_TRUE(window.IsVisibleOnScreen()) << c.name;
  }
}

TEST(TopWindow, MenuCommandsAndShortcutText) {
  platform::TopWindow window;
  window.SetMenu(MainMenu());
  std::vector<int> chosen;
  window.onMenuCommand = [&](int id) { chosen.push_back(id); };
  EXPECT_TRUE(act::ChooseMenuCommand(window, 20001));
  // A disabled item reports false and never reaches onMenuCommand, so chosen holds only 20001 and
  // 20004.
  EXPECT_FALSE(act::ChooseMenuCommand(window, 20003));  // greyed
  EXPECT_TRUE(act::ChooseMenuCommand(window, 20004));
  EXPECT_EQ(chosen, (std::vector<int>{20001, 20004}));

  const auto about = act::FindMenuItem(window, 20003);
  EXPECT_TRUE(about.found);
  EXPECT_FALSE(about.enabled);
  // The shortcut text follows the GBK caption after a tab character.
  EXPECT_EQ(about.text, "\xb9\xd8\xd3\xda\tCtrl+F5");
  // 20004 was chosen above and is still checked: the runtime owns the state.
  EXPECT_TRUE(act::FindMenuItem(window, 20004).checked);

  // An empty entry list removes the whole menu, so no command is found afterwards.
  window.SetMenu({});
  EXPECT_FALSE(act::FindMenuItem(window, 20001).found);
}

TEST(TopWindow, MenuRebuiltFromItsOwnCommand) {
  platform::TopWindow window;
  window.SetMenu(MainMenu());
  // The command handler replaces the very menu whose item delivered the command.
  window.onMenuCommand = [&](int) { window.SetMenu(MainMenu()); };
  EXPECT_TRUE(act::ChooseMenuCommand(window, 20001));
  // One event pass lets any deferred clean-up of the old menu happen before the rebuilt item is
  // looked up.
  platform::ProcessPendingEvents();
  EXPECT_TRUE(act::FindMenuItem(window, 20001).found);
}

TEST(TopWindow, CloseCanBeRefused) {
  platform::TopWindow window;
  window.SetOuterGeometry({0, 0, 200, 150});
  window.ShowWindow(true);
  bool allow = false;
  int asked = 0;
  // The callback decides each close: returning false keeps the window shown, returning true lets
  // it close.
  window.onCloseRequested = [&] {
    ++asked;
    return allow;
  };
  act::RequestClose(window);
  EXPECT_TRUE(window.IsVisibleOnScreen());
  allow = true;
  act::RequestClose(window);
  EXPECT_FALSE(window.IsVisibleOnScreen());
  EXPECT_EQ(asked, 2);
}

TEST(TopWindow, ADisabledWindowRefusesToCloseWithoutAsking) {
  // A window under a modal one is disabled; the window manager's close
  // (its close box, the taskbar) must not end it behind the modal window.
  platform::TopWindow window;
  window.SetOuterGeometry({0, 0, 200, 150});
  window.ShowWindow(true);
  int asked = 0;
  window.onCloseRequested = [&] {
    ++asked;
    return true;
  };
  // While the window is disabled, a close request is refused before onCloseRequested is called, so
  // asked stays 0.
  window.SetEnabled(false);
  act::RequestClose(window);
  EXPECT_TRUE(window.IsVisibleOnScreen());
  EXPECT_EQ(asked, 0);
  window.SetEnabled(true);
  act::RequestClose(window);
  EXPECT_FALSE(window.IsVisibleOnScreen());
  EXPECT_EQ(asked, 1);
}

// Finds the QAction whose data holds commandId. The returned QPointer becomes null when Qt deletes
// that action.
QPointer<QAction> ActionOf(platform::TopWindow& window, int commandId) {
  // Searches every QAction under the window's root object, not only those on the menu bar.
  for (QAction* action : window.impl().root->findChildren<QAction*>())
    if (action->data().toInt() == commandId) return action;
  return nullptr;
}

TEST(TopWindow, AWindowFreedInsideTheModalLoopOfItsOwnMenuCommandOutlivesTheCommand) {
  // 帮助 / 关于 opens a modal window, whose loop runs inside the menu's
  // signal; the user closes the main window meanwhile. The toolkit code
  // that delivered the command runs on when the modal loop ends: the menu
  // and its action must still be there, and go only afterwards.
  auto window = std::make_unique<platform::TopWindow>();
  window->SetMenu(MainMenu());
  window->SetOuterGeometry({0, 0, 300, 200});
  window->ShowWindow(false);
  // This guarded pointer to the triggered action shows whether the action outlives the command it
  // delivers.
  const QPointer<QAction> action = ActionOf(*window, 20001);
  ASSERT_TRUE(action);
  bool freed = false;
  bool aliveAfterModalLoop = false;
  window->onMenuCommand = [&](int) {
    // The deferred call frees the window while the nested loop runs inside the command handler, as
    // a user closing the main window would.
    platform::PostDeferred([&] {
      window.reset();
      platform::ProcessPendingEvents();  // what the loop would delete, it deletes now
      freed = true;
    });
    // The nested loop ends only after the deferred call has set freed.
    platform::RunNestedLoop([&] { return !freed; });
    // Read after the window is gone: the action must still exist, because the toolkit code that
    // emitted its signal has not yet returned.
    aliveAfterModalLoop = !action.isNull();
  };
  EXPECT_TRUE(act::ChooseMenuCommand(*window, 20001));
  EXPECT_TRUE(freed);
  EXPECT_TRUE(aliveAfterModalLoop) << "the action whose signal ran the modal loop was deleted under it";
  // Once the command has returned, one more event pass carries out the deferred deletion of the
  // action.
  platform::ProcessPendingEvents();
  EXPECT_TRUE(action.isNull()) << "freed once the command has returned";
}

TEST(TopWindow, CentredOnTheScreen) {
  platform::TopWindow window;
  window.SetOuterGeometry({0, 0, 300, 200});
  window.ShowWindow(true);
  const platform::Size screen = platform::ScreenSize();
  const platform::Rect g = window.Geometry();
  // The window is placed with equal space on each side. For a screen 1920 wide, left = (1920 -
  // 300) / 2 = 810.
  EXPECT_EQ(g.left, (screen.width - 300) / 2);
  EXPECT_EQ(g.top, (screen.height - 200) / 2);
}

// The stored border styles by name, and the one caption rule.
TEST(FrameStyle, BorderStylesAndTheCaptionRule) {
  using B = platform::WindowBorder;
  // stored is the numeric border value as kept. titleIsEmpty is passed to ShowsCaption, and the
  // four flags after it are the expected answers.
  struct Case {
    const char* name;
    int stored;
    bool controlBox;
    bool titleIsEmpty;
    bool caption, sizable, fixed, tool;
  } const cases[] = {
      {"fixed with a control box", 2, true, true, true, false, true, false},
      {"fixed, title only", 2, false, false, true, false, true, false},
      {"fixed, neither title nor control box", 2, false, true, false, false, true, false},
      {"sizable", 1, true, false, true, true, false, false},
      {"sizable tool", 3, false, false, true, true, false, true},
      {"fixed tool", 4, true, true, true, false, true, true},
      {"sizable with client edge", 5, true, false, true, true, false, false},
      {"fixed with client edge", 6, true, false, true, false, true, false},
      {"no border hides the caption", 0, true, false, false, false, false, false},
      {"a number without a name", 9, true, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    platform::FrameStyle frame;
    frame.border = static_cast<B>(c.stored);
    frame.controlBox = c.controlBox;
    frame.minimizeBox = true;
    EXPECT_EQ(frame.ShowsCaption(c.titleIsEmpty), c.caption) << c.name;
    EXPECT_EQ(frame.IsSizable(), c.sizable) << c.name;
    EXPECT_EQ(frame.IsFixed(), c.fixed) << c.name;
    EXPECT_EQ(frame.IsToolWindow(), c.tool) << c.name;
    // A control box needs both its flag and a border other than 0. minimizeBox is set in every
    // case, so the minimize box follows the border alone.
    EXPECT_EQ(frame.HasControlBox(), c.controlBox && c.stored != 0) << c.name;
    EXPECT_EQ(frame.HasMinimizeBox(), c.stored != 0) << c.name;
  }
}

TEST(TopWindow, AWindowThatIsNotMovableStaysWhereTheProgramPutsIt) {
  struct Case {
    const char* name;
    bool movable;
    platform::Rect programPlace;  // after showing; empty: none
    int left, top;                // where it is after the user drags it to (200, 150)
  } const cases[] = {
      {"movable follows the drag", true, {}, 200, 150},
      {"not movable goes back", false, {}, 40, 30},
      {"not movable, the program still moves it", false, {90, 80, 300, 200}, 90, 80},
  };
  // The window starts at 40, 30. When movable is false, the drag to 200, 150 is undone, but a
  // SetOuterGeometry from the program still moves the window to 90, 80, and the drag then returns
  // it there.
  for (const auto& c : cases) {
    platform::TopWindow window;
    platform::FrameStyle frame;
    frame.movable = c.movable;
    window.SetFrame(frame);
    window.SetOuterGeometry({40, 30, 300, 200});
    window.ShowWindow(false);
    platform::ProcessPendingEvents();
    // A zero width marks the cases where the program does not move the window.
    if (c.programPlace.width > 0) {
      window.SetOuterGeometry(c.programPlace);
      platform::ProcessPendingEvents();
      EXPECT_EQ(window.Geometry().left, c.programPlace.left) << c.name;
    }
    act::DragWindow(window, 200, 150);
    platform::ProcessPendingEvents();
    EXPECT_EQ(window.Geometry().left, c.left) << c.name;
    EXPECT_EQ(window.Geometry().top, c.top) << c.name;
  }
}

TEST(TopWindow, StartsMinimizedOrMaximized) {
  using State = platform::TopWindow::ShowState;
  struct Case {
    const char* name;
    platform::WindowBorder border;
    State state;
    bool minimized;
    bool maximized;
  } const cases[] = {
      {"normal", platform::WindowBorder::Fixed, State::Normal, false, false},
      {"minimized", platform::WindowBorder::Fixed, State::Minimized, true, false},
      {"maximized with a sizable border", platform::WindowBorder::Sizable, State::Maximized, false, true},
      {"maximized needs a sizable border", platform::WindowBorder::Fixed, State::Maximized, false, false},
  };
  for (const auto& c : cases) {
    platform::TopWindow window;
    platform::FrameStyle frame;
    frame.border = c.border;
    frame.maximizeBox = true;
    frame.minimizeBox = true;
    window.SetFrame(frame);
    window.SetOuterGeometry({0, 0, 300, 200});
    // Maximized takes effect only with a sizable border. The fixed-border case that asks for it
    // shows neither minimized nor maximized.
    window.ShowWindow(false, c.state);
    platform::ProcessPendingEvents();
    EXPECT_EQ(window.IsMinimized(), c.minimized) << c.name;
    EXPECT_EQ(window.IsMaximized(), c.maximized) << c.name;
  }
}

TEST(TopWindow, ChildrenGoOnTheClientArea) {
  platform::TopWindow window;
  window.SetMenu(MainMenu());
  window.SetOuterGeometry({0, 0, 400, 300});
  // The button is made on ChildArea, yet Parent reports the top window. Its geometry reads back
  // exactly as set, measured in the client area below the menu bar.
  platform::ButtonControl button(window.ChildArea());
  button.SetGeometry({8, 8, 80, 24});
  button.Show();
  window.ShowWindow(false);
  EXPECT_EQ(button.Geometry(), (platform::Rect{8, 8, 80, 24}));
  EXPECT_EQ(button.Parent(), &window);
  EXPECT_TRUE(button.IsVisibleOnScreen());
  // Hiding the window leaves the button's own shown flag set, while the button is no longer
  // visible on screen.
  window.Hide();
  EXPECT_TRUE(button.IsShown());
  EXPECT_FALSE(button.IsVisibleOnScreen());
}

}  // namespace
