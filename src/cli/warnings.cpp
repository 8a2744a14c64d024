/*
 * Computes the warning set for one press from its inputs and both result groups, and turns a set
 * back into texts. FindWarnings tests each condition on its own and ORs its bit in, except that
 * NotFinite is tested only when NoWorkingPressure was not raised. WarningTexts walks the bits from
 * low to high, so texts come out in enum order, and DescribeWarnings joins them.
 */
#include "cli/warnings.h"

#include <cmath>

#include "humidity/formulas.h"
#include "values/format_number.h"

namespace cli {
namespace {

using humidity::ResultRow;

constexpr double kSaturated = 100.0;

// Compared as the text shows it, so that "100.0000" never warns.
bool AboveSaturation(const humidity::GroupResults& group) {
  // Rounding never lifts a value at or below 100 above it.
  if (!(group[ResultRow::RelativeHumidity].value > kSaturated)) return false;
  // If the row is shown with four decimals, 100.00004 rounds to 100.0000, which is not above 100,
  // so it raises no warning; a NaN already failed the test above and never warns.
  const double shown = values::RoundToDecimals(group[ResultRow::RelativeHumidity].value,
                                               humidity::resultDecimals(ResultRow::RelativeHumidity));
  return shown > kSaturated;
}

WarningSet Bit(Warning w) { return static_cast<WarningSet>(w); }

// Air without water vapour (or with a negative amount) has no dew point:
// with `dry` that row is not asked to be finite.
bool AllFinite(const humidity::GroupResults& group, bool dry) {
  // Rows are matched to ResultRow by position through the cast; NaN and infinity both count as not
  // finite.
  for (std::size_t i = 0; i < group.rows.size(); ++i)
    if (!std::isfinite(group.rows[i].value) && !(dry && static_cast<ResultRow>(i) == ResultRow::DewPoint)) return false;
  return true;
}

}  // namespace

WarningSet FindWarnings(const humidity::PressInput& input, const humidity::PressResult& result) {
  WarningSet found = 0;
  const double e = result.standard[ResultRow::VapourPressure].value;
  const double converted = result.working[ResultRow::VapourPressure].value;
  // The ratio scales 101325 Pa, so a ratio of 0.5 gives an absolute working pressure of 50662.5
  // Pa.
  const double workingTotal = result.state.pressureRatio * humidity::StandardPressure;

  if (AboveSaturation(result.standard)) found |= Bit(Warning::SupersaturatedAtStandard);
  if (AboveSaturation(result.working)) found |= Bit(Warning::SupersaturatedAtWorking);
  if (e >= humidity::StandardPressure) found |= Bit(Warning::VapourAboveTotalAtStandard);
  // With no positive working total the vapour comparison has no meaning, so at most one of these
  // two bits is set.
  if (workingTotal <= 0) {
    found |= Bit(Warning::NoWorkingPressure);
  } else if (converted >= workingTotal) {
    found |= Bit(Warning::VapourAboveTotalAtWorking);
  }
  if (e < 0) found |= Bit(Warning::NegativeVapourPressure);
  // Zero and negative vapour pressures each raise their own bit, and both let the dew point row be
  // non-finite in the check below.
  if (e == 0) found |= Bit(Warning::NoWaterVapour);
  // Skipped once the working pressure is gone; an infinite ratio passes the test above (infinity
  // is above 0) and lands here through workingTotal.
  if (!(found & Bit(Warning::NoWorkingPressure)) &&
      (!std::isfinite(workingTotal) || !AllFinite(result.standard, e <= 0) || !AllFinite(result.working, e <= 0)))
    found |= Bit(Warning::NotFinite);
  const double t = input.temperature;
  // A NaN temperature compares false both ways and raises no range warning.
  if (t < kLowestTemperature || t > kHighestTemperature) found |= Bit(Warning::TemperatureOutOfRange);
  return found;
}

const char* WarningText(Warning warning) {
  switch (warning) {
    case Warning::SupersaturatedAtStandard: return "relative humidity above 100 % at standard pressure";
    case Warning::SupersaturatedAtWorking: return "relative humidity above 100 % at working pressure";
    case Warning::VapourAboveTotalAtStandard: return "vapour pressure at or above the total pressure (101325 Pa)";
    case Warning::VapourAboveTotalAtWorking: return "vapour pressure at or above the total working pressure";
    case Warning::NegativeVapourPressure: return "vapour pressure below 0 Pa";
    case Warning::NoWorkingPressure: return "working pressure at or below 0 Pa absolute";
    case Warning::TemperatureOutOfRange: return "temperature outside -100 to +200 degC";
    case Warning::NotFinite: return "a result is not a finite number";
    case Warning::NoWaterVapour: return "no water vapour";
  }
  // Reached only for a value that is none of the enumerators.
  return "";
}

std::vector<std::string_view> WarningTexts(WarningSet warnings) {
  std::vector<std::string_view> texts;
  // Bit i is the enum value 1u << i; bits at or above kWarningCount are ignored.
  for (int i = 0; i < kWarningCount; ++i) {
    const auto w = static_cast<Warning>(1u << i);
    if (warnings & Bit(w)) texts.push_back(WarningText(w));
  }
  return texts;
}

std::string DescribeWarnings(WarningSet warnings) {
  std::string out;
  for (std::string_view text : WarningTexts(warnings)) {
    if (!out.empty()) out += "; ";
    out += text;
  }
  return out;
}

}  // namespace cli
