#include "forms/units/menu.h"

#include "forms/units/unit_common.h"

namespace forms {
namespace {

// The four menu item properties are numbered from 0 and, unlike other units, get no common
// properties in front of them.
constexpr UnitProperty kMenuItemProperties[] = {
    {menuprop::kCaption, PropType::Text, "caption"},
    {menuprop::kChecked, PropType::Logical, "checked"},
    {menuprop::kDisabled, PropType::Logical, "disabled"},
    {menuprop::kVisible, PropType::Logical, "visible"},
};
constexpr auto kMenuProperties = OwnProperties(kMenuItemProperties);

// Menu items get no unit object; the factory answers null for every input.
std::unique_ptr<UnitObject> CreateMenu(const CreateParams&) { return nullptr; }

}  // namespace

// "\xB2\xCB\xB5\xA5" 菜单
const UnitDescriptor kMenuDescriptor{unit::kMenu, "\xB2\xCB\xB5\xA5", "menu", unitflag::kRaisesEvents,
                                     kMenuProperties, &CreateMenu};

}  // namespace forms
