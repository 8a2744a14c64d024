#include "forms/units/radio_box.h"

#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace radioprop;

// RadioBox: indices from 8 on; the stored form block depends on this order.
constexpr PropertyEntry kRadioBoxOwn[] = {
    {8, PropType::Picture, kUnitPropertyState, "picture"},
    {9, PropType::Logical, kUnitPropertyState, "push-button look"},
    {10, PropType::Logical, kUnitPropertyState, "flat look"},
    {11, PropType::Text, kUnitPropertyState, "caption"},
    {12, PropType::Logical, kUnitPropertyState, "text left"},
    {13, PropType::Choice, kUnitPropertyState, "horizontal alignment"},
    {14, PropType::Choice, kUnitPropertyState, "vertical alignment"},
    {15, PropType::Colour, kUnitPropertyState, "text colour"},
    {16, PropType::BackColour, kUnitPropertyState, "background colour"},
    {17, PropType::Font, kUnitPropertyState, "font"},
    {18, PropType::Logical, kUnitPropertyState, "checked"},
};
constexpr auto kRadioBoxProperties = WithCommonProperties(kRadioBoxOwn);
static_assert(kRadioBoxProperties.size() == 19 && IndicesRunOn(kRadioBoxProperties));

constexpr std::uint32_t kCheckedValue = 1;

class RadioBoxUnit final : public StoredUnit {
 public:
  RadioBoxUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), radio_(params.parent) {
    PrepareControl(radio_, params, params.designerName);
    radio_.SetCaption(DisplayText(store_.Bytes(kCaption)));
    radio_.SetTextLeft(store_.Flag(kTextLeft));
    radio_.SetColours(store_.Number(kTextColour), store_.Number(kBackground));
    ApplyStoredFont(radio_, store_.Bytes(kFont));
    radio_.SetChecked(store_.Number(kChecked) == kCheckedValue);
    radio_.onClicked = [this] { Raise(radioevent::kClicked); };
  }

  PropertyValue Get(int unitIndex) const override {
    if (unitIndex + prop::kFirstUnitProperty == kChecked)
      return PropertyValue::Number(radio_.IsChecked() ? kCheckedValue : 0);
    return StoredUnit::Get(unitIndex);
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    if (index == kChecked) {
      store_.Set(index, value);
      radio_.SetChecked(value.number != 0);
      return false;
    }
    if (!store_.Set(index, value)) return false;
    switch (index) {
      case kCaption: radio_.SetCaption(DisplayText(store_.Bytes(kCaption))); break;
      case kTextLeft: radio_.SetTextLeft(store_.Flag(kTextLeft)); break;
      case kTextColour:
      case kBackground: radio_.SetColours(store_.Number(kTextColour), store_.Number(kBackground)); break;
      case kFont: ApplyStoredFont(radio_, store_.Bytes(kFont)); break;
      default: break;
    }
    return false;
  }

  platform::Widget* Widget() override { return &radio_; }

 private:
  void SyncLive(UnitStore& store) const override {
    // Keep the stored value while it agrees with the button (any value
    // other than 1 reads as unchecked).
    if ((store.Number(kChecked) == kCheckedValue) != radio_.IsChecked())
      store.SetNumber(kChecked, radio_.IsChecked() ? kCheckedValue : 0);
  }

  platform::RadioControl radio_;
};

std::unique_ptr<UnitObject> CreateRadioBox(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kRadioBox, params.unitData);
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kTextColour, 0x000000);
    store->SetNumber(kBackground, platform::kDefaultColour);
    store->MarkStored();
  }
  return std::make_unique<RadioBoxUnit>(std::move(*store), params);
}

}  // namespace

// "\xB5\xA5\xD1\xA1\xBF\xF2" 单选框
const UnitDescriptor kRadioBoxDescriptor{unit::kRadioBox, "\xB5\xA5\xD1\xA1\xBF\xF2", "RadioBox",
                                         unitflag::kRadioGroup | unitflag::kRaisesEvents, kRadioBoxProperties,
                                         &CreateRadioBox};

}  // namespace forms
