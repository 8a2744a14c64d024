/*
 * Implements the HyperLinker unit. It is a painted control that draws its caption underlined in a
 * colour chosen by state: visited first, then hover, then normal. Hover is tracked from mouse
 * moves, with the mouse captured while over the link. A left press or activation opens the address
 * from HyperLinkTarget through platform::OpenAddress, and success marks the link visited. A
 * property write updates the store, refreshes the accessible name or the cached font, and
 * repaints.
 */
#include "forms/units/hyper_linker.h"

#include "forms/units/logfont.h"
#include "forms/units/unit_common.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/painter.h"

namespace forms {
namespace {

using namespace linkprop;
using platform::Colour;

// HyperLinker: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kHyperLinkerOwn[] = {
    {kCaption, PropType::Text, "caption"},
    {kOpenWebAddress, PropType::Logical, "open web address"},
    {kMailAddress, PropType::Text, "mail address"},
    {kWebAddress, PropType::Text, "web address"},
    {kNormalColour, PropType::Colour, "normal colour"},
    {kHoverColour, PropType::Colour, "hover colour"},
    {kVisitedColour, PropType::Colour, "visited colour"},
    {kBackground, PropType::BackColour, "background colour"},
    {kUnknown16, PropType::Integer, "p16"},
    {kFont, PropType::Font, "font"},
};
constexpr auto kHyperLinkerProperties = WithCommonProperties(kHyperLinkerOwn);
// Ten own entries plus the common ones must total 18 with an unbroken index run.
static_assert(kHyperLinkerProperties.size() == 18 && IndicesRunOn(kHyperLinkerProperties));

// Colours of the three states where the stored one is the default.
constexpr Colour kDefaultNormal = 0xFF0000;   // blue
constexpr Colour kDefaultHover = 0x0000FF;    // red
constexpr Colour kDefaultVisited = 0x800080;  // purple

class HyperLinkerUnit final : public StoredUnit {
 public:
  HyperLinkerUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), control_(params.parent) {
    PrepareControl(control_, params, DisplayText(store_.Bytes(kCaption)));
    control_.SetAccessibleRole(platform::AccessibleRole::Link);
    control_.onActivate = [this] { Open(); };
    control_.SetCursor(platform::CursorShape::Hand);
    // The font is decoded once and cached; when FontFromLogFont yields nothing, Paint passes
    // nullptr to the painter.
    font_ = FontFromLogFont(store_.Bytes(kFont));
    control_.onPaint = [this](platform::Painter& painter) { Paint(painter); };
    control_.onMouseMove = [this](int x, int y) { MouseMoved(x, y); };
    control_.onMouseLeave = [this] { SetHover(false); };
    // A left press and activation both go through Open, so both mark the link visited.
    control_.onLeftDown = [this](int, int) { Open(); };
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    if (!store_.Set(index, value)) return false;
    if (index == kCaption) control_.SetAccessibleName(DisplayText(store_.Bytes(kCaption)));
    if (index == kFont) font_ = FontFromLogFont(store_.Bytes(kFont));
    // Every accepted write repaints, whichever property it changed.
    control_.Repaint();
    return false;
  }

  platform::Widget* Widget() override { return &control_; }

 private:
  Colour StateColour(int property, Colour fallback) const {
    const Colour c = store_.Number(property);
    // A stored kDefaultColour stands for the state's built-in colour: a hover colour stored as
    // kDefaultColour paints kDefaultHover.
    return c == platform::kDefaultColour ? fallback : c;
  }

  void Paint(platform::Painter& painter) {
    const platform::Rect area = painter.ClientRect();
    // The background colour is passed straight to the painter, with no fallback.
    painter.FillRect(area, store_.Number(kBackground));
    // Visited takes precedence, so a visited link keeps its visited colour while the mouse is over
    // it.
    const Colour colour = visited_ ? StateColour(kVisitedColour, kDefaultVisited)
                          : hover_ ? StateColour(kHoverColour, kDefaultHover)
                                   : StateColour(kNormalColour, kDefaultNormal);
    painter.DrawText(area, DisplayText(store_.Bytes(kCaption)), font_ ? &*font_ : nullptr, colour,
                     platform::Painter::kLeft | platform::Painter::kVCentre | platform::Painter::kSingleLine |
                         platform::Painter::kUnderline);
  }

  // The mouse stays captured while over the link, so that leaving the
  // client area is seen.
  void MouseMoved(int x, int y) {
    const platform::Rect r = control_.Geometry();
    // Coordinates are client-relative, so a move to x equal to the width counts as outside; it
    // clears hover and releases capture.
    SetHover(x >= 0 && y >= 0 && x < r.width && y < r.height);
  }

  void SetHover(bool hover) {
    // Repeated moves inside the link neither capture the mouse again nor repaint.
    if (hover == hover_) return;
    hover_ = hover;
    // Capture follows hover, so it is released as soon as the mouse leaves.
    control_.SetMouseCapture(hover);
    control_.Repaint();
  }

  void Open() {
    const std::string target = HyperLinkTarget(store_.Flag(kOpenWebAddress), store_.Bytes(kMailAddress),
                                               store_.Bytes(kWebAddress));
    // With no target nothing opens, and the link stays unvisited.
    if (target.empty()) return;
    // The link counts as visited only after a successful open.
    if (!platform::OpenAddress(target)) return;
    visited_ = true;
    control_.Repaint();
  }

  platform::PaintedControl control_;
  std::optional<platform::FontSpec> font_;
  // Hover and visited states live only in the unit and are not written to the store.
  bool hover_ = false;
  bool visited_ = false;
};

std::unique_ptr<UnitObject> CreateHyperLinker(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kHyperLinker, params.unitData);
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kOpenWebAddress, 1);
    store->SetNumber(kNormalColour, kDefaultNormal);
    store->SetNumber(kHoverColour, kDefaultHover);
    store->SetNumber(kVisitedColour, kDefaultVisited);
    store->SetNumber(kBackground, platform::kDefaultColour);
    store->MarkStored();
  }
  return std::make_unique<HyperLinkerUnit>(std::move(*store), params);
}

}  // namespace

std::string HyperLinkTarget(bool openWebAddress, const std::string& mailAddress, const std::string& webAddress) {
  // With the flag set, the web address is used even if it is empty.
  if (openWebAddress) return DisplayText(webAddress);
  const std::string mail = DisplayText(mailAddress);
  // The mail text gets the "mailto:" prefix, so "x" becomes "mailto:x"; an empty mail text gives
  // an empty target.
  return mail.empty() ? std::string() : "mailto:" + mail;
}

// "\xB3\xAC\xBC\xB6\xC1\xB4\xBD\xD3\xBF\xF2" 超级链接框
const UnitDescriptor kHyperLinkerDescriptor{unit::kHyperLinker, "\xB3\xAC\xBC\xB6\xC1\xB4\xBD\xD3\xBF\xF2",
                                            "HyperLinker", unitflag::kNoPageFocus | unitflag::kRaisesEvents,
                                            kHyperLinkerProperties, &CreateHyperLinker};

}  // namespace forms
