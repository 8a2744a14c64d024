#include "forms/units/menu.h"

#include "forms/units/unit_common.h"

namespace forms {
namespace {

constexpr PropertyEntry kMenuProperties[] = {
    {menuprop::kCaption, PropType::Text, kUnitPropertyState, "caption"},
    {menuprop::kChecked, PropType::Logical, kUnitPropertyState, "checked"},
    {menuprop::kDisabled, PropType::Logical, kUnitPropertyState, "disabled"},
    {menuprop::kVisible, PropType::Logical, kUnitPropertyState, "visible"},
};

std::unique_ptr<UnitObject> CreateMenu(const CreateParams&) { return nullptr; }

}  // namespace

// "\xB2\xCB\xB5\xA5" 菜单
const UnitDescriptor kMenuDescriptor{unit::kMenu, "\xB2\xCB\xB5\xA5", "menu", unitflag::kRaisesEvents,
                                     kMenuProperties, &CreateMenu};

}  // namespace forms
