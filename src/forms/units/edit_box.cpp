/*
 * Implements the EditBox unit. MakeStyle turns the stored style properties into a control style,
 * both at construction and after each write that changes one. Writes that change the kind of box
 * ask for the control to be rebuilt. The stored content follows every change the control reports,
 * and Get returns the live text, with CR LF line breaks for multi-line boxes. The input mode
 * filters typed characters through InputModeAccepts, and on focus loss InputModeRewrite may
 * rewrite the text. A rewrite raises event 0 before the focus event.
 */
#include "forms/units/edit_box.h"

#include <algorithm>

#include "forms/units/input_modes.h"
#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace editprop;

// EditBox: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kEditBoxOwn[] = {
    {kContent, PropType::Text, "content"},
    {kBorderStyle, PropType::Choice, "border style"},
    {kTextColour, PropType::Colour, "text colour"},
    {kBackground, PropType::BackColour, "background colour"},
    {kFont, PropType::Font, "font"},
    {kHideSelection, PropType::Logical, "hide selection"},
    {kMaxLength, PropType::Integer, "max length"},
    {kMultiLine, PropType::Logical, "multi line"},
    {kScrollBars, PropType::Choice, "scroll bars"},
    {kAlignment, PropType::Choice, "alignment"},
    {kInputMode, PropType::Choice, "input mode"},
    {kPasswordChar, PropType::Integer, "password char"},
    {kLetterCase, PropType::Choice, "letter case"},
    {kSpinButtons, PropType::Logical, "spin buttons"},
    {kSpinMin, PropType::Integer, "spin min"},
    {kSpinMax, PropType::Integer, "spin max"},
    {kSelectionStart, PropType::Integer, "selection start"},
    {kSelectionLength, PropType::Integer, "selection length"},
    {kUnknown26, PropType::Integer, "p26"},
    {kUnknown27, PropType::Text, "p27"},
    {kUnknown28, PropType::Text, "p28"},
};
constexpr auto kEditBoxProperties = WithCommonProperties(kEditBoxOwn);
// Twenty-one own entries plus the common ones must total 29 with an unbroken index run.
static_assert(kEditBoxProperties.size() == 29 && IndicesRunOn(kEditBoxProperties));

// These are bit values, so a stored scroll-bar value of 3 asks for both bars.
constexpr int kHorizontalScroll = 1;  // scroll bar bits of property 16
constexpr int kVerticalScroll = 2;

// Multi-line boxes keep CR LF line breaks in their content, whatever the
// control reports.
std::string WithCrLf(const std::string& text) {
  // Example: "a\nb\r\nc" becomes "a\r\nb\r\nc". An existing CR LF pair is copied once, and a lone
  // '\r' is kept as it is.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipping the '\r' of an existing pair lets the following '\n' add it back, so pairs are
    // never doubled.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

class EditBoxUnit final : public StoredUnit {
 public:
  EditBoxUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), edit_(params.parent, MakeStyle()) {
    PrepareControl(edit_, params, params.designerName);
    ApplyStoredFont(edit_, store_.Bytes(kFont));
    edit_.SetColours(store_.Number(kTextColour), store_.Number(kBackground));
    edit_.SetText(DisplayText(store_.Bytes(kContent)));
    // A stored selection is restored only when its length is positive.
    if (store_.Signed(kSelectionLength) > 0)
      edit_.SetSelection(store_.Signed(kSelectionStart), store_.Signed(kSelectionLength));
    // The input mode is read on each key, so a later mode change takes effect without rebuilding
    // the control.
    edit_.acceptChar = [this](std::uint32_t c) { return InputModeAccepts(store_.Signed(kInputMode), c); };
    edit_.onChanged = [this] {
      // The store follows each user edit, so StoredUnit::Get and SyncLive see the current text.
      store_.SetBytes(kContent, LiveText());
      Raise(editevent::kChanged);
    };
    edit_.onFocusIn = [this] { Raise(editevent::kFocusIn); };
    edit_.onFocusOut = [this] {
      // The handler of event 0 may unload the window and with it this unit.
      const auto alive = AliveToken();
      RewriteForInputMode();
      // -8 is raised only if the unit survived the event 0 that the rewrite may raise.
      if (!alive.expired()) Raise(editevent::kFocusOut);
    };
  }

  PropertyValue Get(int unitIndex) const override {
    if (unitIndex + prop::kFirstUnitProperty == kContent) return PropertyValue::Bytes(LiveText());
    return StoredUnit::Get(unitIndex);
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    if (index == kContent) {
      // Content skips store_.Set: the given bytes are stored as they are, and event 0 is raised
      // even when the text is unchanged.
      WriteContent(value.bytes);
      return false;
    }
    if (!store_.Set(index, value)) return false;
    switch (index) {
      // A different kind of box: the control is built anew.
      case kBorderStyle:
      case kMultiLine:
      case kScrollBars:
      case kSpinButtons:
        // Returning true asks the caller to build the control anew from the store.
        return true;
      case kTextColour:
      case kBackground:
        edit_.SetColours(store_.Number(kTextColour), store_.Number(kBackground));
        break;
      case kFont: ApplyStoredFont(edit_, store_.Bytes(kFont)); break;
      case kHideSelection:
      case kMaxLength:
      case kAlignment:
      case kInputMode:
      case kPasswordChar:
      case kLetterCase:
      case kSpinMin:
      case kSpinMax:
        // Any of these rebuilds the whole style from the store rather than changing one field.
        edit_.SetStyle(MakeStyle());
        break;
      case kSelectionStart:
      case kSelectionLength:
        edit_.SetSelection(store_.Signed(kSelectionStart), store_.Signed(kSelectionLength));
        break;
      default: break;
    }
    return false;
  }

  platform::Widget* Widget() override { return &edit_; }

 private:
  platform::EditControl::Style MakeStyle() const {
    platform::EditControl::Style style;
    style.multiLine = store_.Flag(kMultiLine);
    const int bars = store_.Signed(kScrollBars);
    // Scroll bars apply only to multi-line boxes: a stored 3 gives both bars on a multi-line box
    // and none on a single-line box.
    style.horizontalScroll = style.multiLine && (bars & kHorizontalScroll) != 0;
    style.verticalScroll = style.multiLine && (bars & kVerticalScroll) != 0;
    style.alignment = store_.As<platform::HorizontalAlignment>(kAlignment);
    style.border = store_.As<platform::EdgeStyle>(kBorderStyle);
    const int mode = store_.Signed(kInputMode);
    style.readOnly = mode == inputmode::kReadOnly;
    style.password = mode == inputmode::kPassword;
    // A stored 0 falls back to '*'.
    style.passwordChar = store_.Number(kPasswordChar) != 0 ? store_.Number(kPasswordChar) : '*';
    style.letterCase = store_.As<platform::LetterCase>(kLetterCase);
    // A negative maximum length becomes 0.
    style.maxLength = std::max(0, store_.Signed(kMaxLength));
    style.hideSelection = store_.Flag(kHideSelection);
    // Spin buttons appear only on single-line boxes, whatever is stored.
    style.spinButtons = !style.multiLine && store_.Flag(kSpinButtons);
    style.spinMin = store_.Signed(kSpinMin);
    style.spinMax = store_.Signed(kSpinMax);
    return style;
  }

  std::string LiveText() const {
    std::string text = edit_.Text();
    return store_.Flag(kMultiLine) ? WithCrLf(text) : text;
  }

  // The box's own change report stays silent while the text is set (SetText
  // reports nothing); event 0 follows exactly once.
  void WriteContent(const std::string& text) {
    // The store keeps the bytes as given, while the control is shown their DisplayText form.
    store_.SetBytes(kContent, text);
    edit_.SetText(DisplayText(text));
    Raise(editevent::kChanged);
  }

  // A rewrite is a change of content like any other: event 0 follows once.
  void RewriteForInputMode() {
    const std::string text = LiveText();
    const auto next = InputModeRewrite(store_.Signed(kInputMode), text);
    // No rewrite happens when the mode has none or the text is already in rewritten form.
    if (!next) return;
    const int caret = edit_.CursorPosition();
    edit_.SetText(*next);
    // The caret keeps its offset but stops at the new end: a caret at 5 in "00012" ends at 2 in
    // "12".
    edit_.SetCursorPosition(std::min<int>(caret, static_cast<int>(next->size())));
    store_.SetBytes(kContent, *next);
    Raise(editevent::kChanged);
  }

  // Both sides are compared after conversion, so a difference only in line-break form leaves the
  // store as it is.
  void SyncLive(UnitStore& store) const override {
    // The control may hand back line breaks differently: keep the stored
    // bytes unless the shown text really differs.
    if (LiveText() != DisplayText(store.Bytes(kContent))) store.SetBytes(kContent, LiveText());
  }

  platform::EditControl edit_;
};

std::unique_ptr<UnitObject> CreateEditBox(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kEditBox, params.unitData);
  if (!store) return nullptr;
  // A fresh block gets a sunken border, black text on white, hidden selection, '*' as the password
  // character and a spin maximum of 100.
  if (store->NeedsDefaults()) {
    store->SetNumber(kBorderStyle, static_cast<std::uint32_t>(platform::EdgeStyle::Sunken));
    store->SetNumber(kTextColour, 0x000000);
    store->SetNumber(kBackground, 0xFFFFFF);
    store->SetNumber(kHideSelection, 1);
    store->SetNumber(kPasswordChar, '*');
    store->SetNumber(kSpinMax, 100);
    store->MarkStored();
  }
  return std::make_unique<EditBoxUnit>(std::move(*store), params);
}

}  // namespace

// "\xB1\xE0\xBC\xAD\xBF\xF2" 编辑框
const UnitDescriptor kEditBoxDescriptor{unit::kEditBox, "\xB1\xE0\xBC\xAD\xBF\xF2", "EditBox",
                                        unitflag::kRaisesEvents, kEditBoxProperties, &CreateEditBox};

}  // namespace forms
