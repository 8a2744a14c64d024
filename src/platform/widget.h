#pragma once
// A native control or window of the windowing layer. Every control class
// derives from Widget; the toolkit object stays behind the pimpl.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

class WidgetImpl;  // defined in the implementation files only

class Widget {
 public:
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  /// Position relative to the parent's top-left corner, and outer size.
  void SetGeometry(const Rect& r);
  Rect Geometry() const;
  void Move(int left, int top);
  void Resize(int width, int height);

  /// Shows without activating (controls); hides.
  void Show();
  void Hide();
  /// Visible on screen: itself and every ancestor shown.
  bool IsVisibleOnScreen() const;
  /// Shown flag of this widget alone.
  bool IsShown() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const;

  bool CanTakeFocus() const;
  /// A control that is no tab stop takes the focus by a click only, never
  /// by Tab; every control starts as one where it can take the focus.
  void SetTabStop(bool tabStop);
  /// Tab moves the focus through `order` one after another (Shift+Tab back),
  /// skipping what cannot take the focus now; the order wraps around.
  static void SetFocusOrder(const std::vector<Widget*>& order);
  void SetFocus();
  bool HasFocus() const;
  /// The widget of ours that has the keyboard focus, or null.
  static Widget* FocusedWidget();

  /// Re-parents into `parent` (a container's child area), keeping geometry.
  void SetParent(Widget* parent);
  Widget* Parent() const;
  /// Stacking: puts this widget directly below `sibling`, or on top.
  void StackUnder(Widget& sibling);
  void Raise();

  void SetCursor(CursorShape shape);
  /// What assistive technology calls the control, and says about it
  /// beyond its name (a change is announced).
  void SetAccessibleName(const std::string& gbk);
  void SetAccessibleDescription(const std::string& gbk);
  /// Where assistive technology lists the control among the children of
  /// its window's client area, group box or tab control: by this position,
  /// ascending (the runtime gives the stored item order), after the
  /// container's own parts (a tab strip), whatever the stacking order.
  void SetReadingPosition(int position);
  void SetFont(const FontSpec* font);  // null: the default GUI font
  void Repaint();
  /// The widget's pixels as it draws itself now (tests, diagnostics).
  Image Grab() const;

  /// The runtime's tag: which window and item this widget stands for.
  void SetOwner(std::uint32_t windowId, std::uint32_t itemId);
  std::uint32_t OwnerWindowId() const;
  std::uint32_t OwnerItemId() const;

  /// Where children of a container go (the widget itself for most).
  virtual Widget* ChildArea();

  WidgetImpl& impl() const { return *impl_; }

 protected:
  explicit Widget(std::unique_ptr<WidgetImpl> impl);

 private:
  std::unique_ptr<WidgetImpl> impl_;
};

}  // namespace platform
