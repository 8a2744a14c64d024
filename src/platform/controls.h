#pragma once
// The native controls the units are built on. Texts are GBK byte strings;
// conversion to the toolkit's strings happens inside the windowing layer.
// Callbacks report what the user did; programmatic changes report nothing
// unless a comment says otherwise.

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/widget.h"

namespace platform {

class Painter;

/// Single- or multi-line edit box. Assistive technology sees one text
/// object named by the accessible name; its description, unless one is set,
/// says what the box holds from the controls beside it on its line: the
/// caption of the nearest label on the left and the unit of the nearest
/// label (or the current item of the nearest drop-down list) on the right,
/// e.g. "相对湿度 %" (see accessibility.cpp).
class EditControl : public Widget {
 public:
  struct Style {
    bool multiLine = false;
    bool horizontalScroll = false;
    bool verticalScroll = false;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    EdgeStyle border = EdgeStyle::Sunken;
    bool readOnly = false;
    bool password = false;
    std::uint32_t passwordChar = '*';
    LetterCase letterCase = LetterCase::AsTyped;
    /// Single-line: what the user may type or paste, and where a program
    /// write is cut; 0: the user stops at 32,767 characters, the program's
    /// own writes are kept whole.
    int maxLength = 0;
    /// false: the box keeps its selection, and shows it, while another
    /// control has the focus.
    bool hideSelection = true;
    bool spinButtons = false;
    int spinMin = 0, spinMax = 100;
  };
  EditControl(Widget* parent, const Style& style);
  ~EditControl() override;
  void SetStyle(const Style& style);

  std::string Text() const;
  void SetText(const std::string& gbk);  // reports no change
  void SetColours(Colour text, Colour background);
  int CursorPosition() const;
  void SetCursorPosition(int position);
  void SetSelection(int start, int length);

  /// Decides whether a typed printable character may go in (GBK code).
  std::function<bool(std::uint32_t charCode)> acceptChar;
  std::function<void()> onChanged;     // the user changed the content
  std::function<void()> onFocusIn;
  std::function<void()> onFocusOut;    // before the focus-lost report to the runtime
};

class ButtonControl : public Widget {
 public:
  explicit ButtonControl(Widget* parent);
  ~ButtonControl() override;
  void SetCaption(const std::string& gbk);
  std::function<void()> onClicked;
};

/// Radio button; members with the same parent form one group.
class RadioControl : public Widget {
 public:
  explicit RadioControl(Widget* parent);
  ~RadioControl() override;
  void SetCaption(const std::string& gbk);
  void SetChecked(bool checked);
  bool IsChecked() const;
  void SetTextLeft(bool left);
  void SetColours(Colour text, Colour background);
  std::function<void()> onClicked;
};

/// Drop-down list; every style but DropDownList has an editable field.
class ComboControl : public Widget {
 public:
  ComboControl(Widget* parent, ComboStyle style);
  ~ComboControl() override;
  void SetItems(const std::vector<std::string>& gbkItems);
  std::vector<std::string> Items() const;
  int CurrentIndex() const;             // -1 when none
  void SetCurrentIndex(int index);      // reports nothing
  std::string EditText() const;
  void SetEditText(const std::string& gbk);
  void SetColours(Colour text, Colour background);
  /// A list item has been chosen; the new selection is already in place.
  std::function<void()> onItemChosen;
  std::function<void()> onEditChanged;
};

class GroupControl : public Widget {
 public:
  explicit GroupControl(Widget* parent);
  ~GroupControl() override;
  void SetCaption(const std::string& gbk);
};

/// Tab control: a plain container covering the whole control with a strip
/// of page tabs drawn at its top; page controls are placed on ChildArea()
/// with coordinates from the control's own corner.
class TabControl : public Widget {
 public:
  explicit TabControl(Widget* parent);
  ~TabControl() override;
  void SetPages(const std::vector<std::string>& gbkCaptions);
  int CurrentPage() const;
  void SetCurrentPage(int page);        // reports nothing
  Widget* ChildArea() override;
  std::function<void()> onClicked;
  /// Asked before the page changes; false refuses the change.
  std::function<bool()> onChanging;
  /// After the page changed (the new page is current).
  std::function<void()> onChanged;
};

/// A custom-painted surface (Label, PicBox, HyperLinker).
class PaintedControl : public Widget {
 public:
  explicit PaintedControl(Widget* parent);
  ~PaintedControl() override;
  /// What assistive technology takes the control for (a label at first);
  /// its name is the accessible name, a picture's short description the
  /// accessible description.
  void SetAccessibleRole(AccessibleRole role);
  /// Assistive technology's press action on a link (not reported for a
  /// label or a picture).
  std::function<void()> onActivate;
  std::function<void(Painter& painter)> onPaint;
  /// Mouse reports of the control itself (client coordinates).
  std::function<void(int x, int y)> onLeftDown;
  std::function<void(int x, int y)> onMouseMove;
  std::function<void()> onMouseLeave;
  /// Keeps mouse reports coming while the pointer is outside (capture).
  void SetMouseCapture(bool capture);
};

}  // namespace platform
