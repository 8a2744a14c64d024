/*
 * Builds and paints the Label unit, a painted control whose look comes entirely from its
 * UnitStore. The constructor and Set keep two derived values in step with the store, the decoded
 * font and the decoded picture, so painting never decodes. Every accepted change ends in a
 * repaint. Paint draws the border, then the background, then the caption, and the last two work
 * inside the rectangle the border leaves.
 */
#include "forms/units/label.h"

#include <array>

#include "forms/units/jpeg_decoder.h"
#include "forms/units/logfont.h"
#include "forms/units/painting.h"
#include "forms/units/unit_common.h"
#include "platform/controls.h"
#include "platform/painter.h"

namespace forms {
namespace {

using namespace labelprop;
using platform::Colour;
using platform::Painter;
using platform::Rect;

// Label: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kLabelOwn[] = {
    {kCaption, PropType::Text, "caption"},
    {kTextEffect, PropType::Choice, "text effect"},
    {kBorderStyle, PropType::Choice, "border style"},
    {kFrameWidth, PropType::Integer, "frame width"},
    {kFrameColour1, PropType::Colour, "frame colour 1"},
    {kFrameColour2, PropType::Colour, "frame colour 2"},
    {kFrameColour3, PropType::Colour, "frame colour 3"},
    {kFont, PropType::Font, "font"},
    {kTextColour, PropType::Colour, "text colour"},
    {kBackground, PropType::BackColour, "background colour"},
    {kPicture, PropType::Picture, "background picture"},
    {kPictureMode, PropType::Choice, "picture mode"},
    {kBlendedBackground, PropType::Choice, "blended background"},
    {kBlendColour1, PropType::Colour, "blend colour 1"},
    {kBlendColour2, PropType::Colour, "blend colour 2"},
    {kBlendColour3, PropType::Colour, "blend colour 3"},
    {kHorizontalAlignment, PropType::Choice, "horizontal alignment"},
    {kWordWrap, PropType::Logical, "word wrap"},
    {kVerticalAlignment, PropType::Choice, "vertical alignment"},
    {kUnknown27, PropType::Text, "p27"},
    {kUnknown28, PropType::Text, "p28"},
};
constexpr auto kLabelProperties = WithCommonProperties(kLabelOwn);
// The common properties come first, so kLabelOwn must start at 8 and run on without gaps; 8 common
// plus 21 own give the 29 checked here.
static_assert(kLabelProperties.size() == 29 && IndicesRunOn(kLabelProperties));

// Text effects (property 9): a white or black copy drawn first.
enum class TextEffect : int { None = 0, Raised = 1, Sunken = 2, Shadow = 3 };
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

class LabelUnit final : public StoredUnit {
 public:
  LabelUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), control_(params.parent) {
    PrepareControl(control_, params, DisplayText(store_.Bytes(kCaption)));
    control_.SetAccessibleRole(platform::AccessibleRole::Label);
    // LoadDerived fills font_ and picture_ from the store; Set repeats it only when the font or
    // the picture changes.
    LoadDerived();
    control_.onPaint = [this](Painter& painter) { Paint(painter); };
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    // Turns the caller's unit-relative index into the absolute index that the store and the
    // labelprop constants use.
    const int index = unitIndex + prop::kFirstUnitProperty;
    // The clock rewrites its caption every tick: an unchanged value must
    // cost nothing, not even a repaint.
    if (!store_.Set(index, value)) return false;
    // Only the caption feeds the accessible name, and only the font and the picture have decoded
    // copies to refresh; every other change needs just the repaint.
    if (index == kCaption) control_.SetAccessibleName(DisplayText(store_.Bytes(kCaption)));
    if (index == kFont || index == kPicture) LoadDerived();
    control_.Repaint();
    return false;
  }

  platform::Widget* Widget() override { return &control_; }
  int PaintCount() const { return paints_; }

 private:
  void LoadDerived() {
    font_ = FontFromLogFont(store_.Bytes(kFont));
    const std::string picture = store_.Bytes(kPicture);
    picture_ = DecodeJpeg({reinterpret_cast<const std::uint8_t*>(picture.data()), picture.size()});
  }

  std::vector<Colour> Colours(int first) const {
    const std::array<Colour, 3> all = {store_.Number(first), store_.Number(first + 1), store_.Number(first + 2)};
    return BlendColours(all);
  }

  void Paint(Painter& painter) {
    // Counted for LabelPaintCount, so an unchanged Set can be seen to cost no paint.
    ++paints_;
    Rect area = painter.ClientRect();
    area = PaintBorder(painter, area);
    PaintBackground(painter, area);
    PaintCaption(painter, area);
  }

  // Style 6 draws kFrameWidth rings of blended colour, and any other style goes to DrawEdgeIn as
  // an edge style. The frame needs two colours other than kDefaultColour and a positive width, or
  // the full area is kept. Example: width 8 with red, default, blue keeps red and blue and shrinks
  // the area by 8 on each side.
  Rect PaintBorder(Painter& painter, const Rect& area) {
    const int style = store_.Signed(kBorderStyle);
    if (style == kLabelBlendedFrame) {
      const auto colours = Colours(kFrameColour1);
      const int width = store_.Signed(kFrameWidth);
      if (colours.size() < 2 || width <= 0) return area;
      DrawBlendedFrame(painter, area, width, colours);
      return Shrink(area, width);
    }
    return DrawEdgeIn(painter, area, static_cast<platform::EdgeStyle>(style));
  }

  void PaintBackground(Painter& painter, const Rect& area) {
    // A picture takes precedence over any blend. Outside Stretch mode the picture may leave part
    // of the area uncovered, so the background is filled first.
    if (!picture_.empty()) {
      const auto mode = store_.As<PictureMode>(kPictureMode);
      if (mode != PictureMode::Stretch) painter.FillRect(area, store_.Number(kBackground));
      DrawPicture(painter, area, picture_, mode);
      return;
    }
    const auto blend = store_.As<LabelBlend>(kBlendedBackground);
    // Any non-zero value other than TopToBottom blends horizontally; with fewer than two usable
    // colours the plain background is used.
    if (blend != LabelBlend::None) {
      const auto colours = Colours(kBlendColour1);
      if (colours.size() >= 2) {
        FillBlend(painter, area, colours, blend != LabelBlend::TopToBottom);
        return;
      }
    }
    painter.FillRect(area, store_.Number(kBackground));
  }

  void PaintCaption(Painter& painter, const Rect& area) {
    const std::string caption = DisplayText(store_.Bytes(kCaption));
    if (caption.empty()) return;
    int flags = 0;
    switch (store_.As<platform::HorizontalAlignment>(kHorizontalAlignment)) {
      case platform::HorizontalAlignment::Centre: flags |= Painter::kCentre; break;
      case platform::HorizontalAlignment::Right: flags |= Painter::kRight; break;
      default: flags |= Painter::kLeft; break;
    }
    // Word-wrapped text ignores the vertical alignment, while single-line text centres unless the
    // value is top or bottom.
    if (store_.Flag(kWordWrap)) {
      flags |= Painter::kWordWrap;
    } else {
      flags |= Painter::kSingleLine;
      switch (store_.As<platform::VerticalAlignment>(kVerticalAlignment)) {
        case platform::VerticalAlignment::Top: flags |= Painter::kTop; break;
        case platform::VerticalAlignment::Bottom: flags |= Painter::kBottom; break;
        default: flags |= Painter::kVCentre; break;
      }
    }
    const platform::FontSpec* font = font_ ? &*font_ : nullptr;
    const auto offset = [&](int by) { return Rect{area.left + by, area.top + by, area.width, area.height}; };
    // The effect is a one-pixel offset copy drawn first, so the caption lies on top of it: white
    // up-left for Raised, white down-right for Sunken, black down-right for Shadow.
    switch (store_.As<TextEffect>(kTextEffect)) {
      case TextEffect::Raised: painter.DrawText(offset(-1), caption, font, kWhite, flags); break;
      case TextEffect::Sunken: painter.DrawText(offset(1), caption, font, kWhite, flags); break;
      case TextEffect::Shadow: painter.DrawText(offset(1), caption, font, kBlack, flags); break;
      default: break;
    }
    Colour colour = store_.Number(kTextColour);
    if (colour == platform::kDefaultColour) colour = kBlack;
    painter.DrawText(area, caption, font, colour, flags);
  }

  platform::PaintedControl control_;
  std::optional<platform::FontSpec> font_;
  platform::Image picture_;
  int paints_ = 0;
};

// A fresh store gets black text, default-coloured background, frame and blend colours (which
// BlendColours drops, so no blend draws until two are set), frame width 8 and vertical centring.
std::unique_ptr<UnitObject> CreateLabel(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kLabel, params.unitData);
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kTextColour, kBlack);
    store->SetNumber(kBackground, platform::kDefaultColour);
    for (int p : {kFrameColour1, kFrameColour2, kFrameColour3, kBlendColour1, kBlendColour2, kBlendColour3})
      store->SetNumber(p, platform::kDefaultColour);
    store->SetNumber(kFrameWidth, 8);
    store->SetNumber(kVerticalAlignment, static_cast<std::uint32_t>(platform::VerticalAlignment::Centre));
    store->MarkStored();
  }
  return std::make_unique<LabelUnit>(std::move(*store), params);
}

}  // namespace

// "\xB1\xEA\xC7\xA9" 标签
const UnitDescriptor kLabelDescriptor{unit::kLabel, "\xB1\xEA\xC7\xA9", "Label",
                                      unitflag::kNoPageFocus | unitflag::kRaisesEvents, kLabelProperties,
                                      &CreateLabel};

int LabelPaintCount(const UnitObject& unit) {
  // A failed dynamic_cast gives -1 for units that are not labels.
  const auto* label = dynamic_cast<const LabelUnit*>(&unit);
  return label ? label->PaintCount() : -1;
}

}  // namespace forms
