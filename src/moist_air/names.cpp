/*
 * Looks up the gas and measure tables: by enum value through the table index, or by name through a
 * linear scan that returns the first exact, case-sensitive match or nullopt.
 */
#include "moist_air/names.h"

namespace moist_air {

// The enum value is the array index, which holds only while kGases stays in Gas order.
double MolarMass(Gas gas) { return kGases[static_cast<std::size_t>(gas)].molar_mass; }

std::string_view GasName(Gas gas) { return kGases[static_cast<std::size_t>(gas)].name; }

std::optional<Gas> FindGas(std::string_view name) {
  for (const GasInfo& g : kGases)
    if (g.name == name) return g.gas;
  return std::nullopt;
}

std::optional<Measure> FindMeasure(std::string_view option) {
  for (const MeasureInfo& m : kMeasures)
    if (m.option == option) return m.measure;
  return std::nullopt;
}

const MeasureInfo& MeasureOf(Measure measure) { return kMeasures[static_cast<std::size_t>(measure)]; }

}  // namespace moist_air
