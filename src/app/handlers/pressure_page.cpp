// The pressure-unit page: a conversion per row (its "换算" button) and a
// highlight per row (its entry box gaining the focus).

#include "app/handlers/application_state.h"
#include "app/handlers/calls.h"
#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "forms/runtime/runtime.h"
#include "forms/units/edit_box.h"
#include "forms/units/label.h"
#include "forms/units/unit.h"
#include "humidity/pressure_units.h"

namespace app::handlers {
namespace {

using humidity::PageUnit;
using namespace mainwin;

constexpr std::int32_t kCurrentRowColour = 0x0000FF;  // red
constexpr std::int32_t kOtherRowColour = 0xFF0000;    // blue

const PageRow& RowOf(PageUnit unit) { return kPageRows[static_cast<std::size_t>(unit)]; }

/// Converts the row's entry box into the six others; the source box keeps
/// the text as typed.
void ConvertFrom(PageUnit unit) {
  const double value = ReadNumber(kWindow, RowOf(unit).box, forms::editprop::kContent);
  const humidity::PageConversion c = humidity::convertPageUnits(unit, value);
  State().pageValues = c.values;
  for (std::size_t row = 0; row < humidity::kPageUnitCount; ++row)
    if (c.written[row]) WriteNumber(kWindow, kPageRows[row].box, forms::editprop::kContent, c.values[row], c.decimals[row]);
}

/// Uncovers the row's own "换算" and colours its unit label red, every other
/// row's blue.
void Highlight(PageUnit unit) {
  const auto current = static_cast<std::size_t>(unit);
  for (std::size_t row = 0; row < humidity::kPageUnitCount; ++row) {
    const PageRow& r = kPageRows[row];
    const bool own = row == current;
    forms::WriteBool(kWindow, r.cover, forms::prop::kVisible, !own);
    const std::int32_t colour = own ? kCurrentRowColour : kOtherRowColour;
    forms::WriteInt(kWindow, r.unitLabel, forms::labelprop::kTextColour, colour);
    if (r.superscript != 0) forms::WriteInt(kWindow, r.superscript, forms::labelprop::kTextColour, colour);
  }
}

}  // namespace

void onConvertBar() { ConvertFrom(PageUnit::Bar); }
void onConvertMPa() { ConvertFrom(PageUnit::MPa); }
void onConvertKPa() { ConvertFrom(PageUnit::KPa); }
void onConvertAtm() { ConvertFrom(PageUnit::Atm); }
void onConvertKgfCm2() { ConvertFrom(PageUnit::KgfCm2); }
void onConvertMmHg() { ConvertFrom(PageUnit::MmHg); }
void onConvertPsi() { ConvertFrom(PageUnit::Psi); }

void onHighlightBar() { Highlight(PageUnit::Bar); }
void onHighlightMPa() { Highlight(PageUnit::MPa); }
void onHighlightKPa() { Highlight(PageUnit::KPa); }
void onHighlightAtm() { Highlight(PageUnit::Atm); }
void onHighlightKgfCm2() { Highlight(PageUnit::KgfCm2); }
void onHighlightMmHg() { Highlight(PageUnit::MmHg); }
void onHighlightPsi() { Highlight(PageUnit::Psi); }

}  // namespace app::handlers
