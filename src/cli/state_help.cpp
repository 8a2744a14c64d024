/*
 * Builds the help of `state` in three parts. The fixed usage text comes first. Tables generated
 * from the moist_air lists of measures, quantities, pressure units, gases and warnings follow, so
 * the help never falls out of step with those lists. The fixed notes on pressures, formats, files
 * and exit codes come last.
 */
#include <string>

#include "cli/help.h"
#include "cli/state_args.h"
#include "cli/state_output.h"
#include "moist_air/names.h"
#include "moist_air/units.h"

namespace cli {
namespace {

// Raw string literal, so the text's own line breaks and indentation are printed as written.
constexpr const char* kStateUsage = R"(Usage:
  rorimet-convert state --temperature T --MEASURE VALUE
                        [--pressure P] [--pressure-unit UNIT] [--gauge]
                        [--temperature-unit C|F|K] [--gas GAS] [--to-pressure P2]
                        [--format table|csv|json] [--output FILE|-]
  rorimet-convert state --input FILE|- --MEASURE-column NAME
                        (--temperature T | --temperature-column NAME)
                        [--pressure P | --pressure-column NAME] [--pressure-unit UNIT]
                        [--gauge] [--temperature-unit C|F|K] [--gas GAS]
                        [--to-pressure P2] [--encoding auto|utf-8|gbk] [--skip-bad]
                        [--threads N] [--output FILE|-]

One moist-air state from the dry-bulb temperature, the total pressure and
exactly one humidity measure: saturation over water and over ice (Hardy's
ITS-90 formulas), the enhancement factor of water vapour in air, and every
quantity below, with the wet bulb and the enthalpy. Inverses are solved to
0.1 mK (1 ppm) and never fail to end: what does not exist is null, with a
warning.
)";

// It starts with a newline, which leaves a blank line after the generated warning list.
constexpr const char* kStateDetails = R"(
Pressures: 101325 Pa absolute unless --pressure says. --gauge adds 101325 Pa
  to --pressure, to --to-pressure and to a pressure column; the pressures
  shown are always absolute. --temperature-unit applies to every temperature
  in and out (dew point, frost point, wet bulb too), --pressure-unit to every
  pressure in and out (the vapour pressure too).
--to-pressure P2: the same gas at the same temperature and mole fraction at
  total pressure P2 (the pressure dew point of a compressed line, or the dew
  point of a sample let down from it), shown after the state.
--gas: a gas other than air changes the mass-based quantities only; the
  enhancement factor stays air's (warning not_air), the enthalpy and the wet
  bulb are null, and --wet-bulb or --enthalpy is refused.

--format table (default): the captions with the keys, UTF-8; "-" where a
  quantity does not exist.
--format csv: one header line of the keys (at_pressure_… for P2, then
  "warning") and one line of numbers; an empty cell where none exists.
--format json: one object with every key, "gas", "units" (the unit of each
  key), "warnings" ([{"code", "text"}]) and "at_pressure" for P2; a quantity
  that does not exist is null. Numbers are the shortest texts that read back
  as the computed values.

Files (--input): as for `humidity --input` (dialect, encodings, UTF-16,
  --skip-bad, --threads, the temporary name until complete): every input
  column, then the CSV columns above. Each of the measure, the temperature
  and the pressure comes from its column or from the command line. An input
  with a "warning" column (an output of rorimet-convert) is refused.

Exit codes: 0 done (warnings included), 2 refused or failed (one line on
  stderr says why).
)";

}  // namespace

std::string StateHelpText() {
  std::string out = kStateUsage;
  out += "\nMEASURE (exactly one; its column option is --MEASURE-column):\n";
  // Each measure gets one line: its option, padded to a column, then the unit it is read in by
  // default.
  for (const moist_air::MeasureInfo& m : moist_air::kMeasures) {
    const std::string option = MeasureOption(m.measure);
    out += "      ";
    out += option;
    // Pads options to 22 characters so the units line up; for example, "--dew-point" (11
    // characters) gets 11 spaces. An option of 22 characters or more gets a single space instead
    // of a negative fill.
    out.append(option.size() < 22 ? 22 - option.size() : 1, ' ');
    // The spelling is always shown for Celsius and Pa. The note added after it says which flag
    // changes temperature and pressure measures.
    out += std::string(moist_air::UnitSpelling(m.unit, moist_air::TemperatureUnit::Celsius,
                                               moist_air::PressureUnit::Pa));
    if (m.unit == moist_air::UnitKind::Temperature) out += " (--temperature-unit)";
    if (m.unit == moist_air::UnitKind::Pressure) out += " (--pressure-unit)";
    out += '\n';
  }
  out += "QUANTITIES (table captions and keys):\n";
  // The index walks kQuantities and kQuantityCaptions together, which relies on both being in the
  // same order.
  for (std::size_t i = 0; i < moist_air::kQuantities.size(); ++i) {
    const std::string_view key = moist_air::kQuantities[i].key;
    out += "      ";
    out += key;
    // Same padding rule as for measures, at 32 characters, counted in bytes of the key.
    out.append(key.size() < 32 ? 32 - key.size() : 1, ' ');
    out += kQuantityCaptions[i];
    out += '\n';
  }
  out += "UNIT (--pressure-unit):";
  // Appends a space, then the word, so the list follows the colon with single spaces.
  for (const moist_air::PressureUnitInfo& u : moist_air::kPressureUnits) (out += ' ') += u.word;
  out += "\nGAS (--gas):";
  for (const moist_air::GasInfo& g : moist_air::kGases) (out += ' ') += g.name;
  out += "\nWARNINGS (never stop the conversion):\n";
  for (const moist_air::WarningInfo& w : moist_air::kWarnings) {
    out += "      ";
    out += w.code;
    out += ": ";
    out += w.text;
    out += '\n';
  }
  // The details are appended last, after the generated lists.
  out += kStateDetails;
  return out;
}

}  // namespace cli
