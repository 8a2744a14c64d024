/*
 * Implements the GroupBox unit. It loads the stored block, builds a GroupControl and applies the
 * stored caption and font to it. A property write updates the store and then reapplies the
 * caption, together with the accessible name, or the font. The other own properties are only kept
 * in the store. The descriptor gives it container, focus and event flags.
 */
#include "forms/units/group_box.h"

#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace groupprop;

// GroupBox: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kGroupBoxOwn[] = {
    {kCaption, PropType::Text, "caption"},
    {kUnknown9, PropType::Integer, "p9"},
    {kUnknown10, PropType::Integer, "p10"},
    {kUnknown11, PropType::Integer, "p11"},
    {kFont, PropType::Font, "font"},
};
constexpr auto kGroupBoxProperties = WithCommonProperties(kGroupBoxOwn);
// Five own entries plus the common ones must total 13 with an unbroken index run.
static_assert(kGroupBoxProperties.size() == 13 && IndicesRunOn(kGroupBoxProperties));

class GroupBoxUnit final : public StoredUnit {
 public:
  GroupBoxUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), group_(params.parent) {
    // As for Button, the caption rather than the designer name is passed to PrepareControl.
    const std::string caption = DisplayText(store_.Bytes(kCaption));
    PrepareControl(group_, params, caption);
    group_.SetCaption(caption);
    ApplyStoredFont(group_, store_.Bytes(kFont));
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    // If the store refuses the value, nothing on the control changes.
    if (!store_.Set(index, value)) return false;
    if (index == kCaption) {
      const std::string caption = DisplayText(store_.Bytes(kCaption));
      group_.SetCaption(caption);
      group_.SetAccessibleName(caption);
    } else if (index == kFont) {
      ApplyStoredFont(group_, store_.Bytes(kFont));
    }
    // Every path returns false, so the frame is never rebuilt.
    return false;
  }

  platform::Widget* Widget() override { return &group_; }

 private:
  platform::GroupControl group_;
};

std::unique_ptr<UnitObject> CreateGroupBox(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kGroupBox, params.unitData);
  if (!store) return nullptr;
  // A fresh block is marked stored without any explicit defaults.
  if (store->NeedsDefaults()) store->MarkStored();  // no caption, default font
  return std::make_unique<GroupBoxUnit>(std::move(*store), params);
}

}  // namespace

// "\xB7\xD6\xD7\xE9\xBF\xF2" 分组框
const UnitDescriptor kGroupBoxDescriptor{
    unit::kGroupBox, "\xB7\xD6\xD7\xE9\xBF\xF2", "GroupBox",
    unitflag::kContainer | unitflag::kNoPageFocus | unitflag::kRaisesEvents, kGroupBoxProperties,
    &CreateGroupBox};

}  // namespace forms
