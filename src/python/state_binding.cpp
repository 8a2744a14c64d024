// rorimet._core.state: moist-air states over arrays, in the user's units.

#include <cstdint>
#include <optional>
#include <string>

#include "moist_air/constants.h"
#include "moist_air/names.h"
#include "moist_air/state.h"
#include "moist_air/units.h"
#include "python/bindings.h"
#include "python/split_rows.h"

namespace py = pybind11;

namespace rorimet_python {
namespace {

using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Ints = py::array_t<std::int32_t, py::array::c_style | py::array::forcecast>;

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
  void Set(std::size_t row, const moist_air::State& s, moist_air::TemperatureUnit t, moist_air::PressureUnit p) {
    for (std::size_t q = 0; q < moist_air::kQuantities.size(); ++q) {
      const moist_air::QuantityInfo& info = moist_air::kQuantities[q];
      data[q][row] = moist_air::FromStateUnit(s.*info.member, info.unit, t, p);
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
/// `value`, each in the user's units. With `gauge` the pressures (and
/// `to_pressure`) are above the standard atmosphere; without `pressure`
/// every state is at the standard atmosphere. Returns the quantities
/// by key in the user's units, "warnings" as flags, and with `to_pressure`
/// "at_pressure": the same for the state brought to that pressure.
py::dict State(const Doubles& temperature, const std::optional<Doubles>& pressure, const Doubles& value, const Ints& gas, int measure,
               int temperatureUnit, int pressureUnit, bool gauge, const std::optional<Doubles>& toPressure,
               std::size_t rows) {
  const Column<double> t(temperature, rows, "temperature"), v(value, rows, "value");
  std::optional<Column<double>> p;
  if (pressure) p.emplace(*pressure, rows, "pressure");
  const Column<std::int32_t> g(gas, rows, "gas");
  std::optional<Column<double>> to;
  if (toPressure) to.emplace(*toPressure, rows, "to_pressure");
  const auto tu = static_cast<moist_air::TemperatureUnit>(temperatureUnit);
  const auto pu = static_cast<moist_air::PressureUnit>(pressureUnit);
  const moist_air::MeasureInfo& info = moist_air::kMeasures.at(static_cast<std::size_t>(measure));
  const double zero = gauge ? moist_air::kStandardPressure : 0.0;

  StateColumns states(rows);
  std::optional<StateColumns> moved;
  if (to) moved.emplace(rows);
  {
    py::gil_scoped_release unlocked;
    RunSlices(rows, ThreadsToUse(rows), [&](unsigned, std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) {
        moist_air::StateInput in;
        in.temperature = moist_air::ToCelsius(t[i], tu);
        in.pressure = p ? moist_air::ToPascals((*p)[i], pu) + zero : moist_air::kStandardPressure;
        in.measure = info.measure;
        in.value = moist_air::ToStateUnit(v[i], info.unit, tu, pu);
        in.gas = static_cast<moist_air::Gas>(g[i]);
        const moist_air::State s = moist_air::Solve(in);
        states.Set(i, s, tu, pu);
        if (to) moved->Set(i, moist_air::AtPressure(s, moist_air::ToPascals((*to)[i], pu) + zero), tu, pu);
      }
    });
  }
  py::dict out = states.Dict();
  if (moved) out["at_pressure"] = moved->Dict();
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
