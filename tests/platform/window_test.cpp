// Top-level windows: the stored outer size leaves room for the stored
// layout, the menu bar reports commands, closing can be refused.

#include <gtest/gtest.h>

#include "platform/event_loop.h"
#include "platform/testing.h"
#include "platform/window.h"

namespace {

namespace act = platform::testing;

// 文件 / 退出, 帮助 / 关于 (Ctrl+F5, disabled) / 公司简介
std::vector<platform::MenuEntry> MainMenu() {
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
const WindowCase kWindowCases[] = {
    {"main window", {10, 20, 778, 670}, true, {776, 624}},
    {"about window", {0, 0, 360, 340}, false, {8 + 336, 8 + 304}},
    {"company window", {0, 0, 540, 482}, false, {536, 456}},
};

TEST(TopWindow, ClientAreaHoldsTheStoredLayout) {
  for (const auto& c : kWindowCases) {
    platform::TopWindow window;
    window.SetFrame(platform::FrameStyle{});
    if (c.menu) window.SetMenu(MainMenu());
    window.SetOuterGeometry(c.outer);
    window.ShowWindow(false);
    platform::ProcessPendingEvents();
    const platform::Size client = window.ClientSize();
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
  EXPECT_FALSE(act::ChooseMenuCommand(window, 20003));  // greyed
  EXPECT_TRUE(act::ChooseMenuCommand(window, 20004));
  EXPECT_EQ(chosen, (std::vector<int>{20001, 20004}));

  const auto about = act::FindMenuItem(window, 20003);
  EXPECT_TRUE(about.found);
  EXPECT_FALSE(about.enabled);
  EXPECT_EQ(about.text, "\xb9\xd8\xd3\xda\tCtrl+F5");
  // 20004 was chosen above and is still checked: the runtime owns the state.
  EXPECT_TRUE(act::FindMenuItem(window, 20004).checked);

  window.SetMenu({});
  EXPECT_FALSE(act::FindMenuItem(window, 20001).found);
}

TEST(TopWindow, MenuRebuiltFromItsOwnCommand) {
  platform::TopWindow window;
  window.SetMenu(MainMenu());
  window.onMenuCommand = [&](int) { window.SetMenu(MainMenu()); };
  EXPECT_TRUE(act::ChooseMenuCommand(window, 20001));
  platform::ProcessPendingEvents();
  EXPECT_TRUE(act::FindMenuItem(window, 20001).found);
}

TEST(TopWindow, CloseCanBeRefused) {
  platform::TopWindow window;
  window.SetOuterGeometry({0, 0, 200, 150});
  window.ShowWindow(true);
  bool allow = false;
  int asked = 0;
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

TEST(TopWindow, CentredOnTheScreen) {
  platform::TopWindow window;
  window.SetOuterGeometry({0, 0, 300, 200});
  window.ShowWindow(true);
  const platform::Size screen = platform::ScreenSize();
  const platform::Rect g = window.Geometry();
  EXPECT_EQ(g.left, (screen.width - 300) / 2);
  EXPECT_EQ(g.top, (screen.height - 200) / 2);
}

TEST(TopWindow, StartsMinimizedOrMaximized) {
  using State = platform::TopWindow::ShowState;
  struct Case {
    const char* name;
    int borderStyle;
    State state;
    bool minimized;
    bool maximized;
  } const cases[] = {
      {"normal", 2, State::Normal, false, false},
      {"minimized", 2, State::Minimized, true, false},
      {"maximized with a sizable border", 1, State::Maximized, false, true},
      {"maximized needs a sizable border", 2, State::Maximized, false, false},
  };
  for (const auto& c : cases) {
    platform::TopWindow window;
    platform::FrameStyle frame;
    frame.borderStyle = c.borderStyle;
    frame.maximizeBox = true;
    frame.minimizeBox = true;
    window.SetFrame(frame);
    window.SetOuterGeometry({0, 0, 300, 200});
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
  platform::ButtonControl button(window.ChildArea());
  button.SetGeometry({8, 8, 80, 24});
  button.Show();
  window.ShowWindow(false);
  EXPECT_EQ(button.Geometry(), (platform::Rect{8, 8, 80, 24}));
  EXPECT_EQ(button.Parent(), &window);
  EXPECT_TRUE(button.IsVisibleOnScreen());
  window.Hide();
  EXPECT_TRUE(button.IsShown());
  EXPECT_FALSE(button.IsVisibleOnScreen());
}

}  // namespace
