/*
 * Implements the ComboBox unit. The stored style picks the kind of control at construction. Items,
 * colours, font, selection and edit text are then pushed from the store into the control. Reads of
 * selection and content come from the live control. Writes go to the store first, and a style
 * change asks for the control to be built anew. SyncLive copies the live selection and edit text
 * back into a store when they differ. Choosing an item raises event 0.
 */
#include "forms/units/combo_box.h"

#include <algorithm>

#include "forms/units/unit_common.h"
#include "platform/controls.h"

namespace forms {
namespace {

using namespace comboprop;

// ComboBox: indices from 8 on; the stored form block depends on this order.
constexpr UnitProperty kComboBoxOwn[] = {
    {kStyle, PropType::Choice, "style"},
    {kContent, PropType::Text, "content"},
    {kMaxLength, PropType::Integer, "max length"},
    {kSelectionStart, PropType::Integer, "selection start"},
    {kSelectionLength, PropType::Integer, "selection length"},
    {kUnknown13, PropType::Integer, "p13"},
    {kUnknown14, PropType::Integer, "p14"},
    {kUnknown15, PropType::Integer, "p15"},
    {kTextColour, PropType::Colour, "text colour"},
    {kBackground, PropType::BackColour, "background colour"},
    {kFont, PropType::Font, "font"},
    {kSelection, PropType::Integer2, "current selection"},
    {kItems, PropType::TextList, "items"},
    {kUnknown21, PropType::Bytes, "p21"},
    {kUnknown22, PropType::Text, "p22"},
    {kUnknown23, PropType::Text, "p23"},
    {kUnknown24, PropType::Integer, "p24"},
};
constexpr auto kComboBoxProperties = WithCommonProperties(kComboBoxOwn);
// Seventeen own entries plus the common ones must total 25 with an unbroken index run.
static_assert(kComboBoxProperties.size() == 25 && IndicesRunOn(kComboBoxProperties));

// Converts each stored item through DisplayText for showing; the stored list itself stays in its
// raw form.
std::vector<std::string> Shown(const std::vector<std::string>& items) {
  std::vector<std::string> shown;
  shown.reserve(items.size());
  for (const auto& item : items) shown.push_back(DisplayText(item));
  return shown;
}

class ComboBoxUnit final : public StoredUnit {
 public:
  ComboBoxUnit(UnitStore store, const CreateParams& params)
      : StoredUnit(std::move(store), params), combo_(params.parent, store_.As<platform::ComboStyle>(kStyle)) {
    PrepareControl(combo_, params, params.designerName);
    ApplyStoredFont(combo_, store_.Bytes(kFont));
    combo_.SetColours(store_.Number(kTextColour), store_.Number(kBackground));
    combo_.SetItems(Shown(store_.TextList(kItems)));
    // Select runs after SetItems so that clamping sees the loaded list; for example, a stored 5
    // with three items selects item 2.
    Select(store_.Signed(kSelection));
    // Only styles other than DropDownList have an edit field, so stored content is shown only for
    // those.
    if (HasEditField()) combo_.SetEditText(DisplayText(store_.Bytes(kContent)));
    combo_.onItemChosen = [this] { Raise(comboevent::kItemChosen); };
  }

  PropertyValue Get(int unitIndex) const override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    // The index comes from the control, so kNoSelection is returned as its unsigned bit pattern.
    if (index == kSelection) return PropertyValue::Number(static_cast<std::uint32_t>(combo_.CurrentIndex()));
    // With an edit field, the typed text is returned; a DropDownList falls through to the stored
    // content.
    if (index == kContent && HasEditField()) return PropertyValue::Bytes(combo_.EditText());
    return StoredUnit::Get(unitIndex);
  }

  bool Set(int unitIndex, const PropertyValue& value) override {
    const int index = unitIndex + prop::kFirstUnitProperty;
    // Selection skips store_.Set. The index the control actually ends up with is stored instead,
    // so writing 10 to a three-item list stores 2.
    if (index == kSelection) {
      Select(AsInt(value));
      store_.SetNumber(kSelection, static_cast<std::uint32_t>(combo_.CurrentIndex()));
      return false;
    }
    if (!store_.Set(index, value)) return false;
    switch (index) {
      case kStyle: return true;  // a different kind of list: built anew
      case kContent:
        if (HasEditField()) combo_.SetEditText(DisplayText(store_.Bytes(kContent)));
        break;
      case kItems: {
        // The selection is carried across the list replacement and clamped again: index 4 becomes
        // 1 if the new list has two items.
        const int selection = combo_.CurrentIndex();
        combo_.SetItems(Shown(store_.TextList(kItems)));
        Select(selection);
        break;
      }
      case kTextColour:
      case kBackground: combo_.SetColours(store_.Number(kTextColour), store_.Number(kBackground)); break;
      case kFont: ApplyStoredFont(combo_, store_.Bytes(kFont)); break;
      default: break;
    }
    return false;
  }

  platform::Widget* Widget() override { return &combo_; }

 private:
  bool HasEditField() const { return store_.As<platform::ComboStyle>(kStyle) != platform::ComboStyle::DropDownList; }

  // Clamped to the last item; a negative index selects nothing.
  int Clamped(int index) const {
    // With 3 items, 7 becomes 2. With an empty list the limit is -1, so every index gives
    // kNoSelection.
    index = std::min(index, static_cast<int>(combo_.Items().size()) - 1);
    return index < 0 ? kNoSelection : index;
  }
  void Select(int index) { combo_.SetCurrentIndex(Clamped(index)); }

  void SyncLive(UnitStore& store) const override {
    // A stored index beyond the list stays as stored while it selects what
    // the list shows.
    if (Clamped(store.Signed(kSelection)) != combo_.CurrentIndex())
      store.SetNumber(kSelection, static_cast<std::uint32_t>(combo_.CurrentIndex()));
    // The stored content is compared after DisplayText conversion, and the control's text is
    // written back as it comes.
    if (HasEditField() && DisplayText(store.Bytes(kContent)) != combo_.EditText())
      store.SetBytes(kContent, combo_.EditText());
  }

  platform::ComboControl combo_;
};

std::unique_ptr<UnitObject> CreateComboBox(const CreateParams& params) {
  auto store = UnitStore::Load(unit::kComboBox, params.unitData);
  if (!store) return nullptr;
  if (store->NeedsDefaults()) {
    store->SetNumber(kTextColour, 0x000000);
    store->SetNumber(kBackground, 0xFFFFFF);
    // kNoSelection is stored as its unsigned bit pattern, and Signed reads it back as -1.
    store->SetNumber(kSelection, static_cast<std::uint32_t>(kNoSelection));
    store->MarkStored();
  }
  return std::make_unique<ComboBoxUnit>(std::move(*store), params);
}

}  // namespace

// "\xD7\xE9\xBA\xCF\xBF\xF2" 组合框
const UnitDescriptor kComboBoxDescriptor{unit::kComboBox, "\xD7\xE9\xBA\xCF\xBF\xF2", "ComboBox",
                                         unitflag::kRaisesEvents, kComboBoxProperties, &CreateComboBox};

}  // namespace forms
