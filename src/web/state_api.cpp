// The moist-air calculator for JavaScript: one state from the page's inputs,
// written by the command line's own JSON writer, and the names of the
// lists the page offers.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/json.h"
#include "cli/state_json.h"
#include "cli/strict_number.h"
#include "moist_air/constants.h"
#include "moist_air/names.h"
#include "moist_air/state.h"
#include "moist_air/units.h"
#include "web/json_text.h"

namespace web {
namespace {

// The text handed to JavaScript; valid until the next call.
std::string gStateAnswer;

/// Why the inputs give no state: the id of the field at fault and a code
/// the page words in its language.
struct InputError {
  std::string_view field;
  std::string_view code;
};

const char* ErrorAnswer(const InputError& e) {
  gStateAnswer = "{";
  AppendKey(gStateAnswer, "error");
  gStateAnswer += '{';
  AppendKey(gStateAnswer, "field");
  cli::AppendJsonString(gStateAnswer, e.field);
  gStateAnswer += ',';
  AppendKey(gStateAnswer, "code");
  cli::AppendJsonString(gStateAnswer, e.code);
  gStateAnswer += "}}";
  return gStateAnswer.c_str();
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

/// A number typed in a field, read as the command line reads its options;
/// the error names the field and whether the text is no number or has too
/// many digits.
std::optional<double> ReadField(std::string_view text, std::string_view field, std::optional<InputError>& error) {
  if (const auto value = cli::ReadStrictNumber(text, cli::TextEncoding::Utf8)) return value;
  if (!error) {
    error = InputError{field, cli::WhyNotANumber(text, cli::TextEncoding::Utf8) == "is not a number"
                                  ? std::string_view("not_a_number")
                                  : std::string_view("too_many_digits")};
  }
  return std::nullopt;
}

/// How a unit of `kind` is shown beside an input: "temperature" and
/// "pressure" follow the units chosen, the others are fixed spellings.
std::string_view KindName(moist_air::UnitKind kind) {
  if (kind == moist_air::UnitKind::Temperature) return "temperature";
  if (kind == moist_air::UnitKind::Pressure) return "pressure";
  return moist_air::UnitSpelling(kind, moist_air::TemperatureUnit::Celsius, moist_air::PressureUnit::Pa);
}

/// The quantity key of the state member a measure gives back.
std::string_view KeyOf(double moist_air::State::*member) {
  for (const moist_air::QuantityInfo& q : moist_air::kQuantities)
    if (q.member == member) return q.key;
  return {};
}

template <class Table, class Write>
void AppendList(std::string& out, std::string_view key, const Table& table, Write write) {
  AppendKey(out, key);
  out += '[';
  bool first = true;
  for (const auto& row : table) {
    out += first ? "{" : ",{";
    first = false;
    write(row);
    out += '}';
  }
  out += ']';
}

void AppendPair(std::string& out, std::string_view key, std::string_view value, bool comma = true) {
  AppendKey(out, key);
  cli::AppendJsonString(out, value);
  if (comma) out += ',';
}

}  // namespace
}  // namespace web

extern "C" {

/// One moist-air state from the texts and choices of the page, as the JSON
/// object `rorimet-convert state --format json` prints for the same
/// options: `measure`, `gas` and the units are the command line's words;
/// `pressure` empty means the standard atmosphere, `to_pressure` empty no
/// second state; `gauge` nonzero adds one standard atmosphere to both
/// pressures. Numbers are read as the command line reads them. Inputs that
/// give no state answer {"error": {"field": <the field's id>, "code": …}}
/// with the codes not_a_number, too_many_digits, unknown (a choice outside
/// the lists) and air_only (wet bulb or enthalpy given for another gas).
EMSCRIPTEN_KEEPALIVE const char* rorimet_state(const char* temperature, const char* measure, const char* value,
                                               const char* pressure, const char* pressure_unit, int gauge,
                                               const char* temperature_unit, const char* gas,
                                               const char* to_pressure) {
  using web::InputError;
  const auto measureChoice = moist_air::FindMeasure(measure);
  if (!measureChoice) return web::ErrorAnswer({"state-measure", "unknown"});
  const auto gasChoice = moist_air::FindGas(gas);
  if (!gasChoice) return web::ErrorAnswer({"state-gas", "unknown"});
  const auto pressureUnit = moist_air::FindPressureUnit(pressure_unit);
  if (!pressureUnit) return web::ErrorAnswer({"state-pressure-unit", "unknown"});
  const auto temperatureUnit = moist_air::FindTemperatureUnit(temperature_unit);
  if (!temperatureUnit) return web::ErrorAnswer({"state-temperature-unit", "unknown"});

  // Errors in the order of the fields on the page: the first one is shown.
  std::optional<InputError> error;
  const auto t = web::ReadField(temperature, "state-temperature", error);
  const auto v = web::ReadField(value, "state-value", error);
  std::optional<double> p = moist_air::kStandardPressure;
  if (!web::IsBlank(pressure)) {
    p = web::ReadField(pressure, "state-pressure", error);
    if (p) p = moist_air::AbsolutePascals(*p, *pressureUnit, gauge != 0);
  }
  std::optional<double> p2;
  if (!web::IsBlank(to_pressure)) {
    p2 = web::ReadField(to_pressure, "state-to-pressure", error);
    if (p2) p2 = moist_air::AbsolutePascals(*p2, *pressureUnit, gauge != 0);
  }
  if (error) return web::ErrorAnswer(*error);
  if (*gasChoice != moist_air::Gas::Air &&
      (*measureChoice == moist_air::Measure::WetBulb || *measureChoice == moist_air::Measure::Enthalpy))
    return web::ErrorAnswer({"state-measure", "air_only"});

  const moist_air::MeasureInfo& info = moist_air::MeasureOf(*measureChoice);
  moist_air::StateInput in;
  in.temperature = moist_air::ToCelsius(*t, *temperatureUnit);
  in.pressure = *p;
  in.measure = *measureChoice;
  in.value = moist_air::ToStateUnit(*v, info.unit, *temperatureUnit, *pressureUnit);
  in.gas = *gasChoice;
  const moist_air::State state = moist_air::Solve(in);
  std::optional<moist_air::State> other;
  if (p2) other = moist_air::AtPressure(state, *p2);

  web::gStateAnswer.clear();
  cli::AppendStateJson(web::gStateAnswer, state, {*temperatureUnit, *pressureUnit}, other ? &*other : nullptr);
  return web::gStateAnswer.c_str();
}

/// The lists of the moist-air calculator: measures ({option, key, unit}:
/// the quantity key it gives back, and the unit
/// "temperature", "pressure" or a fixed spelling), gases ({name}),
/// temperature and pressure units ({word, spelling}), the quantities
/// ({key, unit} as for measures) and the warnings ({code, text}), in the
/// order the command line lists them.
EMSCRIPTEN_KEEPALIVE const char* rorimet_state_names() {
  std::string& out = web::gStateAnswer;
  out = "{";
  web::AppendList(out, "measures", moist_air::kMeasures, [&](const moist_air::MeasureInfo& m) {
    web::AppendPair(out, "option", m.option);
    web::AppendPair(out, "key", web::KeyOf(m.member));
    web::AppendPair(out, "unit", web::KindName(m.unit), false);
  });
  out += ',';
  web::AppendList(out, "gases", moist_air::kGases,
                  [&](const moist_air::GasInfo& g) { web::AppendPair(out, "name", g.name, false); });
  out += ',';
  web::AppendList(out, "temperatureUnits", moist_air::kTemperatureUnits, [&](const moist_air::TemperatureUnitInfo& u) {
    web::AppendPair(out, "word", u.word);
    web::AppendPair(out, "spelling", u.spelling, false);
  });
  out += ',';
  web::AppendList(out, "pressureUnits", moist_air::kPressureUnits, [&](const moist_air::PressureUnitInfo& u) {
    web::AppendPair(out, "word", u.word);
    web::AppendPair(out, "spelling", u.spelling, false);
  });
  out += ',';
  web::AppendList(out, "quantities", moist_air::kQuantities, [&](const moist_air::QuantityInfo& q) {
    web::AppendPair(out, "key", q.key);
    web::AppendPair(out, "unit", web::KindName(q.unit), false);
  });
  out += ',';
  web::AppendList(out, "warnings", moist_air::kWarnings, [&](const moist_air::WarningInfo& w) {
    web::AppendPair(out, "code", w.code);
    web::AppendPair(out, "text", w.text, false);
  });
  out += '}';
  return out.c_str();
}

}  // extern "C"
