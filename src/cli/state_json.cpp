/*
 * Writes one moist-air state as a single-line JSON object, with every quantity key first, then
 * "gas", "units" and "warnings". When a second state is passed, it is nested under "at_pressure".
 * The helpers append directly to the caller's string in this fixed order, and the quantity loop
 * leaves a trailing ", " that the "gas" key relies on.
 */
#include "cli/state_json.h"

#include "cli/json.h"
#include "moist_air/names.h"

namespace cli {
namespace {

void AppendKey(std::string& out, std::string_view key) {
  AppendJsonString(out, key);
  out += ": ";
}

// Each quantity is read through its member pointer and converted to the chosen temperature or
// pressure unit. Every entry ends with ", ", including the last, because "gas" always follows.
void AppendQuantities(std::string& out, const moist_air::State& s, const StateUnits& units) {
  for (const moist_air::QuantityInfo& q : moist_air::kQuantities) {
    AppendKey(out, q.key);
    AppendJsonNumber(out, moist_air::FromStateUnit(s.*q.member, q.unit, units.temperature, units.pressure));
    out += ", ";
  }
}

void AppendUnits(std::string& out, const StateUnits& units) {
  AppendKey(out, "units");
  out += '{';
  bool first = true;
  // The flag puts ", " between entries only, since nothing follows the closing brace inside this
  // helper.
  for (const moist_air::QuantityInfo& q : moist_air::kQuantities) {
    if (!first) out += ", ";
    first = false;
    AppendKey(out, q.key);
    AppendJsonString(out, moist_air::UnitSpelling(q.unit, units.temperature, units.pressure));
  }
  out += '}';
}

// Only the flags set in `warnings` are written, in kWarnings order, and an empty set gives [].
void AppendWarnings(std::string& out, std::uint32_t warnings) {
  AppendKey(out, "warnings");
  out += '[';
  bool first = true;
  for (const moist_air::WarningInfo& w : moist_air::kWarnings) {
    if (!(warnings & w.flag)) continue;
    if (!first) out += ", ";
    first = false;
    out += "{\"code\": ";
    AppendJsonString(out, w.code);
    out += ", \"text\": ";
    AppendJsonString(out, w.text);
    out += '}';
  }
  out += ']';
}

}  // namespace

void AppendStateJson(std::string& out, const moist_air::State& s, const StateUnits& units,
                     const moist_air::State* at_pressure) {
  out += '{';
  AppendQuantities(out, s, units);
  AppendKey(out, "gas");
  AppendJsonString(out, moist_air::GasName(s.gas));
  out += ", ";
  AppendUnits(out, units);
  out += ", ";
  AppendWarnings(out, s.warnings);
  if (at_pressure) {
    out += ", ";
    AppendKey(out, "at_pressure");
    // The recursive call passes no at_pressure, so the nesting never goes deeper than one level.
    AppendStateJson(out, *at_pressure, units);
  }
  out += '}';
}

}  // namespace cli
