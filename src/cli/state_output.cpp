/*
 * Solves the state of a `state` request from the numbers as typed and renders it as a table, as
 * CSV or as JSON. SolveTyped converts the typed temperature and measure into the solver's units;
 * the pressure must already be absolute Pa, which AbsolutePascals provides. It also solves the
 * --to-pressure state when one is asked for. StateColumns and StateCells define the CSV layout
 * shared with the file conversion, and they must stay in the same order: the keys, then the
 * at_pressure_ keys, then "warning".
 */
#include "cli/state_output.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/csv_writer.h"
#include "cli/names.h"
#include "cli/state_json.h"
#include "cli/text_width.h"
#include "moist_air/constants.h"
#include "moist_air/units.h"

namespace cli {
namespace {

using moist_air::QuantityInfo;
using moist_air::UnitKind;

// The shortest text that reads back as `value`; "" when it does not exist.
void AppendShortest(std::string& out, double value) {
  // A non-finite value leaves `out` unchanged, which becomes an empty CSV cell.
  if (!std::isfinite(value)) return;
  // 32 bytes is more than the longest shortest round-trip form of a double.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// A number for the table: temperatures to 0.1 mK, the rest to seven
// significant digits; "-" when it does not exist.
std::string TableNumber(double value, UnitKind kind) {
  if (!std::isfinite(value)) return "-";
  char buffer[64];
  // With "%.4f", 20 becomes "20.0000". With "%.7g", trailing zeros are dropped, so 101325 prints
  // as "101325".
  std::snprintf(buffer, sizeof buffer, kind == UnitKind::Temperature ? "%.4f" : "%.7g", value);
  return buffer;
}

double Shown(const moist_air::State& s, const QuantityInfo& q, const StateUnits& units) {
  return moist_air::FromStateUnit(s.*q.member, q.unit, units.temperature, units.pressure);
}

std::string PressureText(double pascals, const StateUnits& units) {
  const double p = moist_air::FromPascals(pascals, units.pressure);
  return TableNumber(p, UnitKind::Pressure) + " " +
         std::string(moist_air::UnitSpelling(UnitKind::Pressure, units.temperature, units.pressure));
}

void AppendTableGroup(std::string& out, std::string_view title, const moist_air::State& s, const StateUnits& units) {
  out += title;
  out += " (" + std::string(moist_air::GasName(s.gas)) + ", " + PressureText(s.pressure, units) + ")\n";
  // The first pass measures every caption and number, and the second pass pads to the widest.
  // Captions are measured with DisplayWidth because CJK characters take two columns, while number
  // texts are measured in bytes.
  std::size_t captionWidth = 0, textWidth = 0;
  std::vector<std::string> captions, texts;
  for (std::size_t i = 0; i < moist_air::kQuantities.size(); ++i) {
    const QuantityInfo& q = moist_air::kQuantities[i];
    captions.push_back(std::string(kQuantityCaptions[i]) + " " + std::string(q.key));
    texts.push_back(TableNumber(Shown(s, q, units), q.unit));
    captionWidth = std::max(captionWidth, DisplayWidth(captions.back()));
    textWidth = std::max(textWidth, texts.back().size());
  }
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const QuantityInfo& q = moist_air::kQuantities[i];
    // Captions are padded on the right and numbers on the left, so the numbers are right-aligned
    // before their unit.
    out += "  " + Padded(captions[i], captionWidth, false) + " " + Padded(texts[i], textWidth, true) + " " +
           std::string(moist_air::UnitSpelling(q.unit, units.temperature, units.pressure)) + "\n";
  }
}

std::string Table(const SolvedState& solved, const StateUnits& units) {
  std::string out;
  AppendTableGroup(out, kStateTitle, solved.state, units);
  // The second group is printed only when --to-pressure was given.
  if (solved.hasAtPressure) AppendTableGroup(out, kAtPressureTitle, solved.atPressure, units);
  return out;
}

std::string Csv(const SolvedState& solved, const StateUnits& units) {
  std::string out;
  CsvWriter csv(out, ',', false);
  for (const std::string& name : StateColumns(solved.hasAtPressure)) csv.Field(name);
  csv.EndRecord();
  std::vector<std::string> cells;
  StateCells(solved, units, cells);
  for (const std::string& cell : cells) csv.Field(cell);
  csv.EndRecord();
  return out;
}

std::string Json(const SolvedState& solved, const StateUnits& units) {
  std::string out;
  // AppendStateJson writes no newline, so one is added here to end the output line.
  AppendStateJson(out, solved.state, units, solved.hasAtPressure ? &solved.atPressure : nullptr);
  out += '\n';
  return out;
}

}  // namespace

double AbsolutePascals(const StateRequest& request, double typed) {
  return moist_air::AbsolutePascals(typed, request.units.pressure, request.gauge);
}

SolvedState SolveTyped(const StateRequest& request, double value, double temperature, double pressure) {
  const StateUnits& u = request.units;
  const moist_air::MeasureInfo& m = moist_air::MeasureOf(request.measure);
  SolvedState solved;
  // The solver takes Celsius and its own unit for the measure. The pressure is passed through
  // untouched, so callers must already have applied the unit and the --gauge offset.
  solved.state = moist_air::Solve({moist_air::ToCelsius(temperature, u.temperature), pressure, request.measure,
                                   moist_air::ToStateUnit(value, m.unit, u.temperature, u.pressure), request.gas});
  if (request.toPressure) {
    // P2 goes through the same unit and --gauge conversion as --pressure, then the solved state is
    // carried to that pressure.
    solved.atPressure = moist_air::AtPressure(solved.state, AbsolutePascals(request, request.toPressure->value));
    solved.hasAtPressure = true;
  }
  return solved;
}

std::vector<std::string> StateColumns(bool atPressure) {
  std::vector<std::string> columns;
  for (const QuantityInfo& q : moist_air::kQuantities) columns.emplace_back(q.key);
  if (atPressure)
    for (const QuantityInfo& q : moist_air::kQuantities) columns.push_back(std::string(kAtPressurePrefix) + std::string(q.key));
  columns.emplace_back(kWarningColumn);
  return columns;
}

std::string WarningCodes(std::uint32_t warnings) {
  std::string out;
  for (const moist_air::WarningInfo& w : moist_air::kWarnings) {
    if (!(warnings & w.flag)) continue;
    if (!out.empty()) out += "; ";
    out += w.code;
  }
  return out;
}

void StateCells(const SolvedState& solved, const StateUnits& units, std::vector<std::string>& cells) {
  // With n quantities this gives n+1 cells, or 2n+1 with --to-pressure. The vector is resized
  // rather than rebuilt, so a caller can reuse it across records.
  const std::size_t count = moist_air::kQuantities.size() * (solved.hasAtPressure ? 2 : 1) + 1;
  cells.resize(count);
  std::size_t i = 0;
  // The state comes first and the at-pressure state second. The loop stops before the second state
  // when it was not solved, matching StateColumns.
  for (const moist_air::State* s : {&solved.state, &solved.atPressure}) {
    if (s == &solved.atPressure && !solved.hasAtPressure) break;
    for (const QuantityInfo& q : moist_air::kQuantities) {
      // Cleared before appending, because a reused vector still holds the previous record's text.
      cells[i].clear();
      AppendShortest(cells[i++], Shown(*s, q, units));
    }
  }
  // The last cell is the warning codes of both states combined.
  cells[i] = WarningCodes(solved.Warnings());
}

std::uint32_t WriteState(const Request& request, OutputFile& out) {
  const StateRequest& r = request.state;
  // Without --pressure, the standard pressure is used directly.
  const double pressure = r.pressure ? AbsolutePascals(r, r.pressure->value) : moist_air::kStandardPressure;
  // Dereferences the typed value and temperature unchecked, relying on parsing to have set both
  // for a request without --input.
  const SolvedState solved = SolveTyped(r, r.value->value, r.temperature->value, pressure);
  switch (request.format) {
    case OutputFormat::Table: out.Write(Table(solved, r.units)); break;
    case OutputFormat::Csv: out.Write(Csv(solved, r.units)); break;
    case OutputFormat::Json: out.Write(Json(solved, r.units)); break;
  }
  // The warnings are returned rather than printed, because the caller reports them on standard
  // error.
  return solved.Warnings();
}

}  // namespace cli
