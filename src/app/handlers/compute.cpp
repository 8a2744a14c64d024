// "计算": reads the inputs of the humidity page, runs both stages of the
// conversion and writes the result boxes the conversion marks written.

#include <array>

#include "app/handlers/application_state.h"
#include "app/handlers/calls.h"
#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "forms/runtime/runtime.h"
#include "forms/units/combo_box.h"
#include "forms/units/edit_box.h"
#include "forms/units/radio_box.h"
#include "humidity/press.h"

namespace app::handlers {
namespace {

using namespace mainwin;

// Let-down is checked first, so if both radios read checked the direction is CurrentToStandard; if
// neither does, it is None.
humidity::PressureDirection CheckedDirection() {
  if (forms::ReadBool(kWindow, kLetDownRadio, forms::radioprop::kChecked))
    return humidity::PressureDirection::CurrentToStandard;
  if (forms::ReadBool(kWindow, kBringUpRadio, forms::radioprop::kChecked))
    return humidity::PressureDirection::StandardToCurrent;
  return humidity::PressureDirection::None;
}

// Every input of the humidity page is read on each press; the two list selections go into
// PressInput as read, without a range check here.
humidity::PressInput ReadPress() {
  humidity::PressInput in;
  in.measure = forms::ReadInt(kWindow, kMeasureList, forms::comboprop::kSelection);
  in.value = ReadNumber(kWindow, kValueBox, forms::editprop::kContent);
  in.temperature = ReadNumber(kWindow, kTemperatureBox, forms::editprop::kContent);
  in.direction = CheckedDirection();
  in.pressureUnit = forms::ReadInt(kWindow, kPressureUnitList, forms::comboprop::kSelection);
  in.pressure = ReadNumber(kWindow, kPressureBox, forms::editprop::kContent);
  return in;
}

void WriteGroup(const std::array<forms::ItemId, humidity::kResultRowCount>& boxes,
                const humidity::GroupResults& results) {
  // The boxes array and results.rows both follow ResultRow order, so index i pairs each box with
  // its row, and each row uses its own kResultDecimals places.
  for (std::size_t i = 0; i < humidity::kResultRowCount; ++i) {
    const humidity::RowResult& r = results.rows[i];
    // A row the conversion did not mark written leaves its box showing whatever text it held
    // before.
    if (r.written) WriteNumber(kWindow, boxes[i], forms::editprop::kContent, r.value, humidity::kResultDecimals[i]);
  }
}

}  // namespace

void onComputeClicked() {
  // The state left by the previous press goes in, and the returned state replaces it, so each
  // press builds on the one before.
  const humidity::PressResult result = humidity::computePress(ReadPress(), State().humidity);
  State().humidity = result.state;
  // Both groups come from the one result: the standard group is written first, then the working
  // group.
  WriteGroup(kStandardRows, result.standard);
  WriteGroup(kWorkingRows, result.working);
}

}  // namespace app::handlers
