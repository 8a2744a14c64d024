/*
 * Builds and paints the PicBox unit, a painted control that shows a decoded JPEG over a background
 * colour inside an optional edge. The picture is decoded at construction and again only when the
 * picture property changes, and each decode refreshes the accessible description. Paint draws the
 * edge, fills the inner area with the background colour, then draws the picture in its picture
 * mode.
 */
#include "forms/units/pic_box.h"

#include "forms/units/jpeg_decoder.h"
#include "forms/units/painting.h"
#include "forms/units/unit_common.h"
#include "platform/controls.h"
#include "platform/painter.h"

namespace forms {
namespace {

using namespace picprop;

// PicBox: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kPicBoxOwn[] = {
    {kBorderStyle, PropType::Choice, "border style"},
    {kBackground, PropType::BackColour, "background colour"},
    {kPicture, PropType::Picture, "picture"},
    {kPictureMode, PropType::Choice, "picture mode"},
    {kUnknown12, PropType::Integer, "p12"},
    {kUnknown13, PropType::Text, "p13"},
    {kUnknown14, PropType::Text, "p14"},
};
constexpr auto kPicBoxProperties = WithCommonProperties(kPicBoxOwn);
// The 8 common properties plus 7 own ones give 15, with indices running on from 8.
static_assert(kPicBoxProperties.size() == 15 && IndicesRunOn(kPicBoxProperties));

// "图片，" and " 像素" in GBK: "图片，88×80 像素".
constexpr char kPictureWord[] = "\xCD\xBC\xC6\xAC\xA3\xAC";
constexpr char kTimes[] = "\xA1\xC1";
constexpr char kPixelsWord[] = " \xCF\xF1\xCB\xD8";

class PicBoxUnit final : public StoredUnit {
 public:
  PicBoxUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), control_(params.parent) {
    // The accessible name is the designer name, not any stored text.
    PrepareControl(control_, params, params.designerName);
    control_.SetAccessibleRole(platform::AccessibleRole::Image);
    Decode();
    control_.onPaint = [this](platform::Painter& painter) { Paint(painter); };
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    // An unchanged value returns at once; only a picture change needs a new decode, and any
    // accepted change repaints.
    if (!store_.Set(index, value)) return false;
    if (index == kPicture) Decode();
    control_.Repaint();
    return false;
  }

  platform::Widget* Widget() override { return &control_; }

 private:
  // The picture and what assistive technology says of it: that it is one,
  // and its size; nothing for an empty box.
  void Decode() {
    const std::string bytes = store_.Bytes(kPicture);
    picture_ = DecodeJpeg({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // For a 120 by 40 picture this joins kPictureWord, 120, kTimes, 40 and kPixelsWord; a picture
    // that decodes empty clears the description.
    control_.SetAccessibleDescription(
        picture_.empty() ? std::string()
                         : kPictureWord + std::to_string(picture_.width) + kTimes + std::to_string(picture_.height) +
                               kPixelsWord);
  }

  void Paint(platform::Painter& painter) {
    const platform::Rect area =
        DrawEdgeIn(painter, painter.ClientRect(), store_.As<platform::EdgeStyle>(kBorderStyle));
    // The background is filled across the whole inner area in every picture mode, Stretch
    // included.
    painter.FillRect(area, store_.Number(kBackground));
    DrawPicture(painter, area, picture_, store_.As<PictureMode>(kPictureMode));
  }

  platform::PaintedControl control_;
  platform::Image picture_;
};

// A store that fails to load gives no unit; a fresh store only gets the default background colour
// before MarkStored.
std::unique_ptr<UnitObject> CreatePicBox(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kPicBox, params.unitData);
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kBackground, platform::kDefaultColour);
    store->MarkStored();
  }
  return std::make_unique<PicBoxUnit>(std::move(*store), params);
}

}  // namespace

// "\xCD\xBC\xC6\xAC\xBF\xF2" 图片框
const UnitDescriptor kPicBoxDescriptor{
    unit::kPicBox, "\xCD\xBC\xC6\xAC\xBF\xF2", "PicBox",
    unitflag::kContainer | unitflag::kNoPageFocus | unitflag::kRaisesEvents, kPicBoxProperties, &CreatePicBox};

}  // namespace forms
