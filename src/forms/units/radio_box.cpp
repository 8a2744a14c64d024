/*
 * Builds the RadioBox unit from three pieces: its own properties appended to the eight common
 * ones, a StoredUnit subclass that mirrors stored values onto a platform radio control, and the
 * create function the descriptor points at. The constructor applies caption, text side, colours,
 * font and checked state from the store, and routes clicks to event 0. Set writes the store first
 * and then updates the control only for applied fields whose value changed. Checked is the
 * exception: it is pushed to the button every time. The checked state lives in the control, so Get
 * and SyncLive read it back from there rather than from the store.
 */
#include "forms/units/radio_box.h"

#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace radioprop;

// RadioBox: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kRadioBoxOwn[] = {
    {kPicture, PropType::Picture, "picture"},
    {kPushLook, PropType::Logical, "push look"},
    {kFlat, PropType::Logical, "flat"},
    {kCaption, PropType::Text, "caption"},
    {kTextLeft, PropType::Logical, "text left"},
    {kHorizontalAlignment, PropType::Choice, "horizontal alignment"},
    {kVerticalAlignment, PropType::Choice, "vertical alignment"},
    {kTextColour, PropType::Colour, "text colour"},
    {kBackground, PropType::BackColour, "background colour"},
    {kFont, PropType::Font, "font"},
    {kChecked, PropType::Logical, "checked"},
};
// The eight common entries plus these eleven rows give 19; the assert stops compilation if a row
// is added, dropped or put out of index order.
constexpr auto kRadioBoxProperties = WithCommonProperties(kRadioBoxOwn);
static_assert(kRadioBoxProperties.size() == 19 && IndicesRunOn(kRadioBoxProperties));

// The only stored number that reads as checked; Get reports either this or 0, whatever number was
// stored.
constexpr std::uint32_t kCheckedValue = 1;

class RadioBoxUnit final : public StoredUnit {
 public:
  // The control is placed and hidden before its look is set, and the designer name becomes its
  // accessible name.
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

  // unitIndex counts from the unit's first own property: unitIndex 10 plus 8 is 18, the checked
  // index, answered from the live button.
  PropertyValue Get(int unitIndex) const override {
    if (unitIndex + prop::kFirstUnitProperty == kChecked)
      return PropertyValue::Number(radio_.IsChecked() ? kCheckedValue : 0);
    return StoredUnit::Get(unitIndex);
  }

  // Returns false for every property, as none of them needs the control re-created.
  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    // Checked is stored and applied even when the stored value did not change, since the user may
    // have clicked the button in between; any non-zero number checks it.
    if (index == kChecked) {
      store_.Set(index, value);
      radio_.SetChecked(value.number != 0);
      return false;
    }
    // An unchanged value leaves the control alone; properties without a case (picture, push look,
    // alignments) are only stored.
    if (!store_.Set(index, value)) return false;
    switch (index) {
      case kCaption: radio_.SetCaption(DisplayText(store_.Bytes(kCaption))); break;
      case kTextLeft: radio_.SetTextLeft(store_.Flag(kTextLeft)); break;
      // Either colour reapplies both, because SetColours takes the pair.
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

// Null when the unit data is refused. Empty data gets black text and the platform default
// background, then MarkStored so save-all writes the full layout.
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
