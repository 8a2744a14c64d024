/*
 * Parses the arguments of `state` into a Request. An option table, built once, gives every option
 * an id: the fixed options and two per measure. GatherOptions files the values by id. BuildState
 * then checks format, output, units, measure and numbers in that order, and finishes in file mode
 * or in single-value mode. Each step returns a message, and the first message ends the parse. Help
 * and version skip every check after gathering.
 */
#include "cli/state_args.h"

#include <array>
#include <vector>

#include "cli/names.h"
#include "cli/quote.h"
#include "moist_air/names.h"
#include "moist_air/units.h"

namespace cli {
namespace {

using moist_air::kMeasureCount;
using moist_air::Measure;

// The options of `state`; each measure has an option and a column option,
// numbered from kFirstMeasure and kFirstMeasureColumn in Measure order.
enum StateOption : std::size_t {
  kHelp, kVersion, kFormat, kOutput, kTemperature, kPressure, kPressureUnit, kGauge, kTemperatureUnit, kGas,
  kToPressure, kInput, kTemperatureColumn, kPressureColumn, kEncoding, kSkipBad, kThreads,
  // The measure ids follow the 17 fixed ids. The measure at Measure position k gets id 17 + k, and
  // its column option gets 17 + kMeasureCount + k.
  kFirstMeasure,
  kFirstMeasureColumn = kFirstMeasure + kMeasureCount,
  kOptionCount = kFirstMeasureColumn + kMeasureCount
};

struct FixedOption {
  std::string_view name;
  StateOption id;
  bool takesValue;
  // RefuseFileOptions uses this flag to reject the option when --input is absent.
  bool fileOnly;  // needs --input
};

constexpr FixedOption kFixedOptions[] = {
    {"--help", kHelp, false, false},
    {"-h", kHelp, false, false},
    {"--version", kVersion, false, false},
    {"--format", kFormat, true, false},
    {"--output", kOutput, true, false},
    {"--temperature", kTemperature, true, false},
    {"--pressure", kPressure, true, false},
    {"--pressure-unit", kPressureUnit, true, false},
    {"--gauge", kGauge, false, false},
    {"--temperature-unit", kTemperatureUnit, true, false},
    {"--gas", kGas, true, false},
    {"--to-pressure", kToPressure, true, false},
    {"--input", kInput, true, false},
    {"--temperature-column", kTemperatureColumn, true, true},
    {"--pressure-column", kPressureColumn, true, true},
    {"--encoding", kEncoding, true, true},
    {"--skip-bad", kSkipBad, false, true},
    {"--threads", kThreads, true, true},
};

constexpr std::array<Word<OutputFormat>, 3> kFormatWords = {{
    {"table", OutputFormat::Table, ""}, {"csv", OutputFormat::Csv, ""}, {"json", OutputFormat::Json, ""}}};
constexpr std::array<Word<EncodingChoice>, 3> kEncodingWords = {{
    {"auto", EncodingChoice::Auto, ""}, {"utf-8", EncodingChoice::Utf8, ""}, {"gbk", EncodingChoice::Gbk, ""}}};

std::size_t MeasureId(Measure m) { return kFirstMeasure + static_cast<std::size_t>(m); }
std::size_t ColumnId(Measure m) { return kFirstMeasureColumn + static_cast<std::size_t>(m); }

/// Every option with its name; the names of the measures' options are made
/// once from the measure table.
struct OptionTable {
  // Every name is pushed before the second loop takes views into them, and the vector is not
  // changed afterward. The views in specs and nameOf therefore stay valid for the table's
  // lifetime.
  std::vector<std::string> names;  // owns the measures' names
  std::vector<OptionSpec> specs;
  std::array<std::string_view, kOptionCount> nameOf{};

  OptionTable() {
    names.reserve(2 * kMeasureCount);
    for (const moist_air::MeasureInfo& m : moist_air::kMeasures) {
      names.push_back(MeasureOption(m.measure));
      names.push_back(MeasureColumnOption(m.measure));
    }
    for (const FixedOption& o : kFixedOptions) {
      specs.push_back({o.name, o.id, o.takesValue});
      // --help and -h share an id, and the first listed name, --help, is the one used in messages.
      if (nameOf[o.id].empty()) nameOf[o.id] = o.name;
    }
    for (const moist_air::MeasureInfo& m : moist_air::kMeasures) {
      const std::size_t i = static_cast<std::size_t>(m.measure);
      // names[2 * i] is found by the measure's value, which holds only if kMeasures lists the
      // measures in Measure order, as the first loop pushes them.
      specs.push_back({names[2 * i], MeasureId(m.measure), true});
      specs.push_back({names[2 * i + 1], ColumnId(m.measure), true});
      nameOf[MeasureId(m.measure)] = names[2 * i];
      nameOf[ColumnId(m.measure)] = names[2 * i + 1];
    }
  }
};

const OptionTable& Options() {
  // Built on first use and shared by every later parse.
  static const OptionTable table;
  return table;
}

std::string Name(std::size_t id) { return std::string(Options().nameOf[id]); }

template <class Info, std::size_t N, class Get>
std::string Choices(const std::array<Info, N>& list, Get get) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    // Joins N words as "a, b or c". For example, the formats give "table, csv or json".
    if (i > 0) out += i + 1 == N ? " or " : ", ";
    out += get(list[i]);
  }
  return out;
}

// The entry of a table that option `id` names, found by `find`, into `out`;
// the refusal, listing the table's words, when it names none.
template <class Find, class Info, std::size_t N, class Word, class T>
std::string ReadChoice(const GatheredOptions& g, std::size_t id, Find find, const std::array<Info, N>& list, Word word,
                       T& out) {
  // An absent option yields "" and leaves `out` unchanged, so the request keeps its default.
  if (!g.Has(id)) return {};
  const auto found = find(*g[id]);
  if (!found) return Name(id) + ": " + Quote(*g[id]) + " is not one of " + Choices(list, word);
  out = *found;
  return {};
}

std::string ReadUnits(const GatheredOptions& g, StateRequest& s) {
  const auto word = [](const auto& unit) { return unit.word; };
  if (auto refusal = ReadChoice(g, kTemperatureUnit, moist_air::FindTemperatureUnit, moist_air::kTemperatureUnits, word,
                                s.units.temperature);
      !refusal.empty())
    return refusal;
  if (auto refusal = ReadChoice(g, kPressureUnit, moist_air::FindPressureUnit, moist_air::kPressureUnits, word,
                                s.units.pressure);
      !refusal.empty())
    return refusal;
  // The gas is read here, before ReadMeasure, which checks the measure against it.
  return ReadChoice(g, kGas, moist_air::FindGas, moist_air::kGases, [](const auto& gas) { return gas.name; }, s.gas);
}

// Exactly one measure, as a value or as a column; the wet bulb and the
// enthalpy for air only.
std::string ReadMeasure(const GatheredOptions& g, StateRequest& s) {
  // Both forms of every measure are collected. s.measure ends at the last one seen but is used
  // only when exactly one was given.
  std::vector<std::size_t> given;
  for (const moist_air::MeasureInfo& m : moist_air::kMeasures)
    for (std::size_t id : {MeasureId(m.measure), ColumnId(m.measure)})
      if (g.Has(id)) {
        given.push_back(id);
        s.measure = m.measure;
      }
  if (given.empty()) {
    std::string list;
    for (const moist_air::MeasureInfo& m : moist_air::kMeasures)
      list += (list.empty() ? "" : ", ") + MeasureOption(m.measure);
    return "a humidity measure is required: one of " + list;
  }
  // Only the first two given are named, in table order. For example, a measure given both as a
  // value and as a column names the option and its -column form.
  if (given.size() > 1) return "give one humidity measure, not both " + Name(given[0]) + " and " + Name(given[1]);
  if ((s.measure == Measure::WetBulb || s.measure == Measure::Enthalpy) && s.gas != moist_air::Gas::Air)
    return Name(given[0]) + " is for air only, not " + std::string(moist_air::GasName(s.gas)) +
           " (the wet bulb and the enthalpy are air's)";
  if (g.Has(MeasureId(s.measure)))
    return ReadNumberArgument(Name(MeasureId(s.measure)), *g[MeasureId(s.measure)], s.value.emplace());
  return {};
}

std::string ReadNumbers(const GatheredOptions& g, StateRequest& s) {
  const std::pair<StateOption, std::optional<NumberArgument>*> numbers[] = {
      {kTemperature, &s.temperature}, {kPressure, &s.pressure}, {kToPressure, &s.toPressure}};
  for (const auto& [id, target] : numbers) {
    if (!g.Has(id)) continue;
    // emplace() creates the optional before parsing. On the first failure the message is returned
    // and the numbers after it are not read.
    const std::string error = ReadNumberArgument(Name(id), *g[id], target->emplace());
    if (!error.empty()) return error;
  }
  s.gauge = g.Has(kGauge);
  return {};
}

std::string ReadFileOptions(const GatheredOptions& g, StateRequest& s) {
  // Called only when --input is present, so g[kInput] holds a value.
  s.input = *g[kInput];
  if (!g.positionals.empty()) return "unexpected argument " + Quote(g.positionals[0]) + " with --input";
  // Equal answers mean both or neither were given, and the message covers both cases. The
  // pressure, by contrast, may be given in neither form.
  if (g.Has(kTemperature) == g.Has(kTemperatureColumn))
    return "--input needs one of --temperature and --temperature-column";
  if (g.Has(kPressure) && g.Has(kPressureColumn)) return "--pressure and --pressure-column exclude each other";
  const std::pair<std::size_t, std::string*> columns[] = {{ColumnId(s.measure), &s.measureColumn},
                                                          {kTemperatureColumn, &s.temperatureColumn},
                                                          {kPressureColumn, &s.pressureColumn}};
  for (const auto& [id, column] : columns) {
    if (!g.Has(id)) continue;
    // An empty column name is refused, because it could not name any header.
    if (g[id]->empty()) return Name(id) + " needs a column name";
    *column = *g[id];
  }
  s.skipBad = g.Has(kSkipBad);
  if (g.Has(kThreads)) {
    const std::string error = ReadThreads(*g[kThreads], s.threads);
    if (!error.empty()) return error;
  }
  if (g.Has(kEncoding)) {
    const std::optional<EncodingChoice> e = FindWord(kEncodingWords, *g[kEncoding]);
    if (!e) return "--encoding: " + Quote(*g[kEncoding]) + " is not one of " + WordChoices(kEncodingWords);
    s.encoding = *e;
  }
  return {};
}

// Refuses the options that need --input.
std::string RefuseFileOptions(const GatheredOptions& g) {
  // --input itself is not marked fileOnly, so it never triggers this refusal.
  for (const FixedOption& o : kFixedOptions)
    if (o.fileOnly && g.Has(o.id)) return std::string(o.name) + " needs --input";
  for (const moist_air::MeasureInfo& m : moist_air::kMeasures)
    if (g.Has(ColumnId(m.measure))) return Name(ColumnId(m.measure)) + " needs --input";
  return {};
}

std::string BuildState(const GatheredOptions& g, Request& r) {
  StateRequest& s = r.state;
  if (g.Has(kFormat)) {
    const std::optional<OutputFormat> f = FindWord(kFormatWords, *g[kFormat]);
    if (!f) return "--format: " + Quote(*g[kFormat]) + " is not one of " + WordChoices(kFormatWords);
    r.format = *f;
  }
  if (g.Has(kOutput)) {
    r.output = *g[kOutput];
    if (r.output.empty()) return "--output needs a file name (or - for standard output)";
  }
  std::string error = ReadUnits(g, s);
  if (error.empty()) error = ReadMeasure(g, s);
  if (error.empty()) error = ReadNumbers(g, s);
  if (!error.empty()) return error;

  if (g.Has(kInput)) {
    // File mode writes CSV. An explicit --format csv is accepted, and any other format is refused
    // with the word as typed.
    if (g.Has(kFormat) && r.format != OutputFormat::Csv)
      return "--input writes CSV: --format " + *g[kFormat] + " is not available with it";
    r.format = OutputFormat::Csv;
    return ReadFileOptions(g, s);
  }
  error = RefuseFileOptions(g);
  if (!error.empty()) return error;
  if (!g.positionals.empty()) return "unexpected argument " + Quote(g.positionals[0]);
  // Without --input the temperature must be a value. A pressure is not required here.
  if (!s.temperature) return "--temperature is required";
  return {};
}

}  // namespace

std::string MeasureOption(Measure measure) { return "--" + std::string(moist_air::MeasureOf(measure).option); }

// The column option is the measure's option with "-column" appended.
std::string MeasureColumnOption(Measure measure) { return MeasureOption(measure) + "-column"; }

ParsedArguments ParseStateArguments(std::span<const std::string_view> args) {
  GatheredOptions g(kOptionCount);
  const std::string error = GatherOptions(args, Options().specs, g);
  if (!error.empty()) return {std::nullopt, error};
  Request request;
  // Help takes precedence over version when both are given. Neither runs the other checks, only
  // the gathering errors.
  if (g.Has(kHelp) || g.Has(kVersion)) {
    request.command = g.Has(kHelp) ? Command::StateHelp : Command::Version;
    return {request, {}};
  }
  request.command = Command::State;
  std::string problem = BuildState(g, request);
  if (!problem.empty()) return {std::nullopt, problem};
  return {std::move(request), {}};
}

}  // namespace cli
