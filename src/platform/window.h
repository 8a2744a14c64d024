#pragma once
// Top-level windows with a menu bar and a client area.

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/widget.h"

namespace platform {

/// Stored window border styles.
enum class WindowBorder : int {
  None = 0,
  Sizable = 1,
  Fixed = 2,
  SizableTool = 3,
  FixedTool = 4,
  SizableClientEdge = 5,  // as Sizable, with a sunken client edge
  FixedClientEdge = 6,    // as Fixed, with a sunken client edge
};

struct FrameStyle {
  WindowBorder border = WindowBorder::Fixed;
  bool controlBox = true;   // system menu and close box
  bool maximizeBox = false;
  bool minimizeBox = false;
  /// false: the user cannot drag the window; the program still places it.
  bool movable = true;
  bool alwaysOnTop = false;

  bool HasFrame() const { return border != WindowBorder::None; }
  bool IsSizable() const {
    return border == WindowBorder::Sizable || border == WindowBorder::SizableTool ||
           border == WindowBorder::SizableClientEdge;
  }
  bool IsFixed() const {
    return border == WindowBorder::Fixed || border == WindowBorder::FixedTool ||
           border == WindowBorder::FixedClientEdge;
  }
  bool IsToolWindow() const { return border == WindowBorder::SizableTool || border == WindowBorder::FixedTool; }
  bool HasControlBox() const { return HasFrame() && controlBox; }
  bool HasMinimizeBox() const { return HasFrame() && minimizeBox; }
  bool HasMaximizeBox() const { return HasFrame() && maximizeBox; }
  /// The one rule for the caption bar: a framed window has one when it has
  /// a control box or a title to show in it.
  bool ShowsCaption(bool titleIsEmpty) const { return HasFrame() && (controlBox || !titleIsEmpty); }
};

/// One entry of a menu bar as the runtime builds it.
struct MenuEntry {
  int level = 0;            // 0 top-level popup, 1 item in it, deeper nests further
  std::string caption;      // GBK; "-" is a separator
  int commandId = 0;
  bool disabled = false;
  bool checked = false;
  std::string shortcutText; // e.g. "Ctrl+F5", empty for none
  int shortcutKey = 0;      // virtual key code, 0 for none
  int shortcutModifiers = 0;  // modifier bits
};

class TopWindow : public Widget {
 public:
  explicit TopWindow(TopWindow* owner = nullptr);
  ~TopWindow() override;

  void SetTitle(const std::string& gbk);
  void SetFrame(const FrameStyle& style);
  void SetIcon(const std::string& icoFileBytes);  // empty: none
  void SetBackground(Colour colour);
  /// Outer size with frame, caption and menu bar; the client area is chosen
  /// so the stored layout fits (see ClientSize).
  void SetOuterGeometry(const Rect& r);
  Size ClientSize() const;

  /// Replaces the menu bar (and its shortcuts); an empty list removes it.
  void SetMenu(const std::vector<MenuEntry>& entries);
  std::function<void(int commandId)> onMenuCommand;

  enum class ShowState { Normal, Minimized, Maximized };
  /// Shows (and activates) the window; centred on the screen when asked.
  /// Maximized applies only to a sizable frame (FrameStyle::IsSizable).
  void ShowWindow(bool centred, ShowState state = ShowState::Normal);
  bool IsMaximized() const;
  void Activate();
  bool IsMinimized() const;
  void Restore();
  Widget* ChildArea() override;  // the client area

  /// A dialog (the modal information windows) is announced as one to
  /// assistive technology, and Esc in it asks to close it as its close box
  /// does; Esc in any other window does nothing.
  void SetDialog(bool dialog);

  /// Close box, system menu, or Esc in a dialog: return false to keep the
  /// window open. Not called while the window is disabled (a modal window
  /// is up over it): such a request is refused.
  std::function<bool()> onCloseRequested;
};

Size ScreenSize();

}  // namespace platform
