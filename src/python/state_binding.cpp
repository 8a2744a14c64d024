// rorimet._core.state: moist-air states over arrays, in the user's units.

#include <cstdint>
#include <optional>
#include <string>

#include "cli/args.h"
#include "cli/state_output.h"
#include "moist_air/constants.h"
#include "moist_air/names.h"
#include "moist_air/state.h"
#include "moist_air/units.h"
#include "python/bindings.h"
#include "python/split_rows.h"

namespace py = pybind11;

namespace rorimet_python {
namespace {


/// The quantities of solved states, one array per kQuantities key, and the
/// warning flags.
struct StateColumns {
  std::vector<py::array_t<double>> arrays;
  std::vector<double*> data;
  py::array_t<std::uint32_t> warnings;

  explicit StateColumns(std::size_t rows) : warnings(rows) {
    for (std::size_t q = 0; q < moist_air::kQuantities.size(); ++q) {
      arrays.emplace_back(rows);
      data.push_back(arrays.back().mutable_data());
    }
  }
  void Set(std::size_t row, const moist_air::State& s, const cli::StateUnits& units) {
    for (std::size_t q = 0; q < moist_air::kQuantities.size(); ++q) {
      const moist_air::QuantityInfo& info = moist_air::kQuantities[q];
      data[q][row] = moist_air::FromStateUnit(s.*info.member, info.unit, units.temperature, units.pressure);
    }
    warnings.mutable_data()[row] = s.warnings;
  }
  py::dict Dict() const {
    py::dict out;
    for (std::size_t q = 0; q < moist_air::kQuantities.size(); ++q)
      out[py::str(std::string(moist_air::kQuantities[q].key))] = arrays[q];
    out["warnings"] = warnings;
    return out;
  }
};

/// Solves `rows` states given by `measure` (a position in kMeasures) =
/// `value`, each in the user's units, as `rorimet-convert state` solves one.
/// With `gauge` the pressures (and `to_pressure`) are above the standard
/// atmosphere; without `pressure` every state is at the standard atmosphere.
/// Returns the quantities by key in the user's units, "warnings" as flags,
/// and with `to_pressure` "at_pressure": the same for the state brought to
/// that pressure.
py::dict State(const Doubles& temperature, const std::optional<Doubles>& pressure, const Doubles& value, const Ints& gas,
               int measure, int temperatureUnit, int pressureUnit, bool gauge, const std::optional<Doubles>& toPressure,
               std::size_t rows) {
  const Column<double> t(temperature, rows, "temperature"), v(value, rows, "value");
  const Column<std::int32_t> g(gas, rows, "gas");
  std::optional<Column<double>> p, to;
  if (pressure) p.emplace(*pressure, rows, "pressure");
  if (toPressure) to.emplace(*toPressure, rows, "to_pressure");
  cli::StateRequest request;
  request.measure = moist_air::kMeasures.at(static_cast<std::size_t>(measure)).measure;
  request.units = {static_cast<moist_air::TemperatureUnit>(temperatureUnit),
                   static_cast<moist_air::PressureUnit>(pressureUnit)};
  request.gauge = gauge;
  if (to) request.toPressure.emplace();

  StateColumns states(rows);
  std::optional<StateColumns> moved;
  if (to) moved.emplace(rows);
  {
    py::gil_scoped_release unlocked;
    RunSlices(rows, ThreadsToUse(rows), [&](unsigned, std::size_t begin, std::size_t end) {
      cli::StateRequest row = request;  // each thread fills in its own rows
      for (std::size_t i = begin; i < end; ++i) {
        row.gas = static_cast<moist_air::Gas>(g[i]);
        if (to) row.toPressure->value = (*to)[i];
        const double absolute = p ? cli::AbsolutePascals(row, (*p)[i]) : moist_air::kStandardPressure;
        const cli::SolvedState solved = cli::SolveTyped(row, v[i], t[i], absolute);
        states.Set(i, solved.state, row.units);
        if (to) moved->Set(i, solved.atPressure, row.units);
      }
    });
  }
  py::dict out = states.Dict();
  if (moved) out["at_pressure"] = moved->Dict();
  py::dict units;
  for (const moist_air::QuantityInfo& q : moist_air::kQuantities)
    units[py::str(std::string(q.key))] =
        std::string(moist_air::UnitSpelling(q.unit, request.units.temperature, request.units.pressure));
  out["units"] = units;
  return out;
}

}  // namespace

void RegisterState(py::module_& m) {
  m.def("state", &State, py::arg("temperature"), py::arg("pressure"), py::arg("value"), py::arg("gas"),
        py::arg("measure"), py::arg("temperature_unit"), py::arg("pressure_unit"), py::arg("gauge"),
        py::arg("to_pressure"), py::arg("rows"));
  py::list measures, gases, temperatureUnits, pressureUnits, quantities, warnings;
  for (const auto& x : moist_air::kMeasures) measures.append(std::string(x.option));
  for (const auto& x : moist_air::kGases) gases.append(std::string(x.name));
  for (const auto& x : moist_air::kTemperatureUnits) temperatureUnits.append(std::string(x.word));
  for (const auto& x : moist_air::kPressureUnits) pressureUnits.append(std::string(x.word));
  for (const auto& x : moist_air::kQuantities) quantities.append(std::string(x.key));
  for (const auto& x : moist_air::kWarnings)
    warnings.append(py::make_tuple(static_cast<std::uint32_t>(x.flag), std::string(x.code), std::string(x.text)));
  m.attr("STATE_MEASURES") = measures;
  m.attr("GASES") = gases;
  m.attr("TEMPERATURE_UNITS") = temperatureUnits;
  m.attr("STATE_PRESSURE_UNITS") = pressureUnits;
  m.attr("QUANTITIES") = quantities;
  m.attr("STATE_WARNINGS") = warnings;
}

}  // namespace rorimet_python
