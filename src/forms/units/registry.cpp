// The unit registry: one list of every unit kind the program knows.

#include "forms/units/button.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/group_box.h"
#include "forms/units/hyper_linker.h"
#include "forms/units/label.h"
#include "forms/units/menu.h"
#include "forms/units/pic_box.h"
#include "forms/units/radio_box.h"
#include "forms/units/tab.h"
#include "forms/units/timer.h"
#include "forms/units/unit.h"
#include "forms/units/window.h"

namespace forms {
namespace {

// AllUnitDescriptors yields the descriptors in this order; lookup by code does not depend on it.
const UnitDescriptor* const kAllUnits[] = {
    &kWindowDescriptor,   &kMenuDescriptor,     &kEditBoxDescriptor, &kPicBoxDescriptor,
    &kGroupBoxDescriptor, &kLabelDescriptor,    &kButtonDescriptor,  &kRadioBoxDescriptor,
    &kComboBoxDescriptor, &kTabDescriptor,      &kHyperLinkerDescriptor, &kTimerDescriptor,
};

}  // namespace

// Linear scan where the first descriptor with a matching code wins; an unknown code gives null.
const UnitDescriptor* FindUnitDescriptor(UnitCode code) {
  for (const UnitDescriptor* descriptor : kAllUnits)
    if (descriptor->code == code) return descriptor;
  return nullptr;
}

// The span views the static array, so it stays valid for the life of the program.
std::span<const UnitDescriptor* const> AllUnitDescriptors() { return kAllUnits; }

}  // namespace forms
