#pragma once
// One moist-air state as a JSON object. Pure: it needs only moist_air/ and
// the JSON values of cli/json.h, so the web page and the Python module build
// it from the same source as the command line.

#include <string>

#include "moist_air/state.h"
#include "moist_air/units.h"

namespace cli {

/// The units temperatures and pressures are shown in; the other quantities
/// have fixed units.
struct StateUnits {
  moist_air::TemperatureUnit temperature = moist_air::TemperatureUnit::Celsius;
  moist_air::PressureUnit pressure = moist_air::PressureUnit::Pa;
};

/// One state as a JSON object: every quantity key (in the units chosen for
/// temperatures and pressures), "gas", "units", "warnings" and, when
/// at_pressure is given, "at_pressure" (the same object for P2).
///
/// The object is written on one line with no newline after it:
///   {"temperature": 20, …, "wet_bulb": 13.9, "gas": "air",
///    "units": {"temperature": "°C", …}, "warnings": [{"code": …, "text": …}]}
/// A quantity that does not exist (NaN or infinite) is null; no NaN or inf
/// is ever written. Warnings are listed in the order of kWarnings.
void AppendStateJson(std::string& out, const moist_air::State& s, const StateUnits& units,
                     const moist_air::State* at_pressure = nullptr);

}  // namespace cli
