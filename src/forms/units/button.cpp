/*
 * Implements the Button unit. Its property table adds six own properties after the common ones,
 * and CreateButton loads the unit's stored block and builds a ButtonUnit from it. The unit copies
 * caption and font from the store onto a platform button. A property write goes to the store first
 * and only then reaches the control. A click raises the button's event.
 */
#include "forms/units/button.h"

#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace buttonprop;

// Button: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kButtonOwn[] = {
    {kPicture, PropType::Picture, "picture"},
    {kUnknown9, PropType::Integer, "p9"},
    {kCaption, PropType::Text, "caption"},
    {kUnknown11, PropType::Integer, "p11"},
    {kUnknown12, PropType::Integer, "p12"},
    {kFont, PropType::Font, "font"},
};
constexpr auto kButtonProperties = WithCommonProperties(kButtonOwn);
// Six own entries plus the common ones must total 14 with an unbroken index run, so a table edit
// that would shift the stored block fails to compile.
static_assert(kButtonProperties.size() == 14 && IndicesRunOn(kButtonProperties));

class ButtonUnit final : public StoredUnit {
 public:
  ButtonUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), button_(params.parent) {
    // The caption is converted once through DisplayText and used for both the control's
    // preparation and its visible text.
    const std::string caption = DisplayText(store_.Bytes(kCaption));
    PrepareControl(button_, params, caption);
    button_.SetCaption(caption);
    ApplyStoredFont(button_, store_.Bytes(kFont));
    // The handler captures this, so it relies on button_ being destroyed along with the unit.
    button_.onClicked = [this] { Raise(buttonevent::kClicked); };
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    // Callers pass an index relative to the unit's own properties; adding prop::kFirstUnitProperty
    // gives the absolute index that the store and the buttonprop constants use.
    const int index = unitIndex + prop::kFirstUnitProperty;
    // If the store refuses the value, nothing on the control changes.
    if (!store_.Set(index, value)) return false;
    if (index == kCaption) {
      const std::string caption = DisplayText(store_.Bytes(kCaption));
      button_.SetCaption(caption);
      button_.SetAccessibleName(caption);
    } else if (index == kFont) {
      ApplyStoredFont(button_, store_.Bytes(kFont));
    }
    // Every path returns false, so a Button's control is always kept rather than rebuilt.
    return false;
  }

  platform::Widget* Widget() override { return &button_; }

 private:
  platform::ButtonControl button_;
};

std::unique_ptr<UnitObject> CreateButton(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kButton, params.unitData);
  if (!store) return nullptr;
  // A fresh block is marked stored without any explicit defaults.
  if (store->NeedsDefaults()) store->MarkStored();
  return std::make_unique<ButtonUnit>(std::move(*store), params);
}

}  // namespace

// "\xB0\xB4\xC5\xA5" 按钮
const UnitDescriptor kButtonDescriptor{unit::kButton, "\xB0\xB4\xC5\xA5", "Button", unitflag::kRaisesEvents,
                                       kButtonProperties, &CreateButton};

}  // namespace forms
