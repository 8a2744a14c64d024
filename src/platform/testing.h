#pragma once
// Acting as the user in tests: typing, clicking, choosing. The input goes
// through the toolkit's own delivery, so the runtime's pre-translation and
// the controls' filters see it as they would see a real user's.

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/window.h"

namespace platform::testing {

/// Types a GBK text into the control that has or would take the focus in
/// `w`: ASCII characters as key presses, others as input-method commits.
void TypeText(Widget& w, const std::string& gbk);
/// Commits a GBK text through the input method, as one commit.
void CommitInput(Widget& w, const std::string& gbk);
/// Puts a GBK text on the clipboard and pastes it with Ctrl+V, as the user
/// does, into the control that has or would take the focus in `w`.
void PasteText(Widget& w, const std::string& gbk);
/// Presses and releases a key (Win32 virtual-key numbering, modifier bits).
void PressKey(Widget& w, int virtualKey, int modifiers = 0);
/// Left click at (x, y) of `w`, delivered to the innermost widget there.
void Click(Widget& w, int x, int y);
/// Chooses list item `index` as the user does (reports onItemChosen).
void ChooseItem(ComboControl& combo, int index);
/// Clicks the tab of `page`.
void ChooseTab(TabControl& tab, int page);
/// Presses the window's close box.
void RequestClose(TopWindow& window);
/// Drags the window by its caption so that its outer top-left corner goes
/// to (left, top), as the window system moves it for the user.
void DragWindow(TopWindow& window, int left, int top);
/// Chooses a menu command; false when there is no enabled item with it.
bool ChooseMenuCommand(TopWindow& window, int commandId);
/// Whether the menu bar holds an item with that command, and its state.
struct MenuItemState {
  bool found = false;
  bool enabled = false;
  bool checked = false;
  std::string text;  // GBK, with a tab and the shortcut text when it has one
};
MenuItemState FindMenuItem(TopWindow& window, int commandId);

/// What assistive technology is told about a control: the texts in GBK,
/// the role by its AT-SPI name ("frame", "dialog", "label", "link", "image",
/// "text", "push button", "panel", "filler" …), the names of its actions.
struct AccessibleView {
  std::string name;
  std::string value;
  std::string description;
  std::string role;
  std::vector<std::string> actions;
};
AccessibleView Accessible(Widget& w);
/// The control and every object below it in the accessibility tree,
/// depth first, the control first.
std::vector<AccessibleView> AccessibleTree(Widget& w);
/// Does the press action as assistive technology does; false when the
/// control offers none.
bool PressAccessible(Widget& w);

/// The font a control shows its own texts in, as the font system resolved
/// it: the family (ASCII) and the pixel size.
struct FontView {
  std::string family;
  int pixelSize = 0;
};
FontView FontOf(Widget& w);

}  // namespace platform::testing
