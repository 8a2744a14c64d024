/*
 * Turns the arguments after the program name into a Request or a one-line error. ParseArguments
 * branches on the first word: 'state' goes whole to ParseStateArguments, while 'humidity' and
 * 'pressure' have the words after them gathered against kOptions. Any other first word still has
 * the whole list gathered, so --help and --version answer without a command. The gathered values
 * then pass through ReadWord, the number readers and the builder for the command. Each step
 * returns an empty string on success or its first error, and a non-empty error stops the chain.
 */
#include "cli/args.h"

#include <array>
#include <cmath>
#include <vector>

#include "cli/names.h"
#include "cli/quote.h"
#include "cli/state_args.h"
#include "cli/strict_number.h"

namespace cli {
namespace {

// Count is no option but the number of options; Gathered sizes its slots with it, so it must stay
// last.
enum class Option {
  Help, Version, Format, Output,
  Measure, Temperature, Pressure, Unit, Direction,
  Input, MeasureColumn, TemperatureColumn, PressureColumn, UnitColumn, Encoding, SkipBad, Threads,
  Count
};

/// Which commands take an option.
enum class Scope { Anywhere, Output, Humidity, File };

struct OptionEntry {
  std::string_view name;
  Option option;
  bool takesValue;
  Scope scope;
};

// Two names may share one Option (--help and -h); NameOf returns the first in table order, so
// messages name --help.
constexpr OptionEntry kOptions[] = {
    {"--help", Option::Help, false, Scope::Anywhere},
    {"-h", Option::Help, false, Scope::Anywhere},
    {"--version", Option::Version, false, Scope::Anywhere},
    {"--format", Option::Format, true, Scope::Output},
    {"--output", Option::Output, true, Scope::Output},
    {"--measure", Option::Measure, true, Scope::Humidity},
    {"--temperature", Option::Temperature, true, Scope::Humidity},
    {"--pressure", Option::Pressure, true, Scope::Humidity},
    {"--unit", Option::Unit, true, Scope::Humidity},
    {"--direction", Option::Direction, true, Scope::Humidity},
    {"--input", Option::Input, true, Scope::Humidity},
    {"--measure-column", Option::MeasureColumn, true, Scope::File},
    {"--temperature-column", Option::TemperatureColumn, true, Scope::File},
    {"--pressure-column", Option::PressureColumn, true, Scope::File},
    {"--unit-column", Option::UnitColumn, true, Scope::File},
    {"--encoding", Option::Encoding, true, Scope::File},
    {"--skip-bad", Option::SkipBad, false, Scope::File},
    {"--threads", Option::Threads, true, Scope::File},
};

// The words --format accepts and the OutputFormat each gives.
constexpr std::array<Word<OutputFormat>, 3> kFormatWords = {{
    {"table", OutputFormat::Table, ""}, {"csv", OutputFormat::Csv, ""}, {"json", OutputFormat::Json, ""}}};
constexpr std::array<Word<EncodingChoice>, 3> kEncodingWords = {{
    {"auto", EncodingChoice::Auto, ""}, {"utf-8", EncodingChoice::Utf8, ""}, {"gbk", EncodingChoice::Gbk, ""}}};

// Searches kOptions in order and returns an empty string for an option with no entry.
std::string NameOf(Option option) {
  for (const OptionEntry& entry : kOptions)
    if (entry.option == option) return std::string(entry.name);
  return {};
}

/// The command line sorted into option values and positional arguments.
struct Gathered : GatheredOptions {
  // One slot per Option below Count; operator[] and Has turn the enum into its slot index.
  Gathered() : GatheredOptions(static_cast<std::size_t>(Option::Count)) {}
  const std::optional<std::string>& operator[](Option o) const {
    return GatheredOptions::operator[](static_cast<std::size_t>(o));
  }
  bool Has(Option o) const { return GatheredOptions::Has(static_cast<std::size_t>(o)); }
};

// Every option of the table is accepted for every command at this stage; whether it belongs to the
// command is checked later by Refuse and the builders.
std::string Gather(std::span<const std::string_view> args, Gathered& out) {
  std::vector<OptionSpec> specs;
  for (const OptionEntry& entry : kOptions)
    specs.push_back({entry.name, static_cast<std::size_t>(entry.option), entry.takesValue});
  return GatherOptions(args, specs, out);
}

template <class Value, std::size_t N>
std::string ReadWord(const std::array<Word<Value>, N>& list, const Gathered& g, Option option, Value& out) {
  // An absent option leaves out at its default value and reports no error.
  if (!g.Has(option)) return {};
  const std::optional<Value> v = FindWord(list, *g[option]);
  // For example, --format xml gives "--format: ", the quoted xml, then "is not one of" and the
  // list of format words.
  if (!v) return NameOf(option) + ": " + Quote(*g[option]) + " is not one of " + WordChoices(list);
  out = *v;
  return {};
}

std::string ReadNumber(std::string_view what, std::string_view text, NumberArgument& out) {
  return ReadNumberArgument(what, text, out);
}

// Refuses every option of `scope` that was given.
std::string Refuse(const Gathered& g, Scope scope, std::string_view why) {
  // Only the first option of the scope, in table order, is reported, even when several were given.
  for (const OptionEntry& entry : kOptions)
    if (entry.scope == scope && g.Has(entry.option)) return std::string(entry.name) + " " + std::string(why);
  return {};
}

std::string ReadFileOptions(const Gathered& g, HumidityRequest& h) {
  // Only called when --input was given, so the optional holds a value.
  h.input = *g[Option::Input];
  if (!g.positionals.empty()) return "unexpected argument " + Quote(g.positionals[0]) + " with --input";
  if (!g.Has(Option::MeasureColumn)) return "--input needs --measure-column";
  // Equal answers mean both or neither were given; exactly one of the two is required.
  if (g.Has(Option::Temperature) == g.Has(Option::TemperatureColumn))
    return "--input needs one of --temperature and --temperature-column";
  if (g.Has(Option::Pressure) && g.Has(Option::PressureColumn)) return "--pressure and --pressure-column exclude each other";
  if (g.Has(Option::Unit) && g.Has(Option::UnitColumn)) return "--unit and --unit-column exclude each other";
  // Each column option that was given must name a column; those not given stay empty in the
  // request.
  for (auto [option, column] : {std::pair{Option::MeasureColumn, &h.measureColumn},
                                {Option::TemperatureColumn, &h.temperatureColumn},
                                {Option::PressureColumn, &h.pressureColumn},
                                {Option::UnitColumn, &h.unitColumn}}) {
    if (!g.Has(option)) continue;
    if (g[option]->empty()) return NameOf(option) + " needs a column name";
    *column = *g[option];
  }
  h.skipBad = g.Has(Option::SkipBad);
  // Without --threads, h.threads keeps its default of 0.
  if (g.Has(Option::Threads)) {
    const std::string error = ReadThreads(*g[Option::Threads], h.threads);
    if (!error.empty()) return error;
  }
  // The encoding is read last, and its error, if any, is the function's result.
  return ReadWord(kEncodingWords, g, Option::Encoding, h.encoding);
}

std::string BuildHumidity(const Gathered& g, Request& r) {
  HumidityRequest& h = r.humidity;
  // --measure is required in both the single-value and the file form, so it is checked before
  // anything else.
  if (!g.Has(Option::Measure)) return "--measure is required (" + WordChoices(kMeasureWords) + ")";
  std::string error = ReadWord(kMeasureWords, g, Option::Measure, h.measure);
  if (error.empty()) error = ReadWord(kPressureUnitWords, g, Option::Unit, h.unit);
  if (error.empty()) error = ReadWord(kDirectionWords, g, Option::Direction, h.direction);
  if (error.empty() && g.Has(Option::Temperature)) error = ReadNumber("--temperature", *g[Option::Temperature], h.temperature.emplace());
  // Without --pressure, kDefaultPressureText is read as if it had been typed, so the default
  // passes the same number checks.
  if (error.empty()) error = ReadNumber("--pressure", g[Option::Pressure].value_or(std::string(kDefaultPressureText)), h.pressure);
  if (!error.empty()) return error;

  if (g.Has(Option::Input)) {
    // With --input the format is set to CSV before --format is checked, and any other --format
    // value is refused.
    r.format = OutputFormat::Csv;
    if (g.Has(Option::Format) && *g[Option::Format] != "csv") return "--input writes CSV: --format " + *g[Option::Format] + " is not available with it";
    return ReadFileOptions(g, h);
  }
  // The single-value form: options of the file scope are refused first, then exactly one
  // positional VALUE and --temperature are required.
  error = Refuse(g, Scope::File, "needs --input");
  if (!error.empty()) return error;
  if (g.positionals.empty()) return "the value to convert is missing (or give --input FILE)";
  if (g.positionals.size() > 1) return "unexpected argument " + Quote(g.positionals[1]);
  if (!g.Has(Option::Temperature)) return "--temperature is required";
  return ReadNumber("VALUE", g.positionals[0], h.value.emplace());
}

std::string BuildPressure(const Gathered& g, Request& r) {
  // 'pressure' refuses the humidity and file options but keeps --format and --output, whose scope
  // is Output.
  std::string error = Refuse(g, Scope::Humidity, "is not an option of 'pressure'");
  if (error.empty()) error = Refuse(g, Scope::File, "is not an option of 'pressure'");
  if (!error.empty()) return error;
  // Exactly two positionals, VALUE and then a unit word; the value is read before the unit, so a
  // bad value is reported first.
  if (g.positionals.size() != 2) return "'pressure' takes a value and a unit (" + WordChoices(kPageUnitWords) + ")";
  error = ReadNumber("VALUE", g.positionals[0], r.pressure.value);
  if (!error.empty()) return error;
  const std::optional<humidity::PageUnit> unit = FindWord(kPageUnitWords, g.positionals[1]);
  if (!unit) return Quote(g.positionals[1]) + " is not one of " + WordChoices(kPageUnitWords);
  r.pressure.unit = *unit;
  return {};
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
  ParsedArguments result;
  Request request;
  // The empty list is refused first because args[0] is read next.
  if (args.empty()) return {std::nullopt, "no command given (try --help)"};
  Gathered g;
  const std::string_view first = args[0];
  // Everything after 'state' is parsed by ParseStateArguments alone; this function's option table
  // is not used for it.
  if (first == "state") return ParseStateArguments(args.subspan(1));
  const bool isCommand = first == "humidity" || first == "pressure";
  std::string error = Gather(isCommand ? args.subspan(1) : args, g);
  if (!error.empty()) return {std::nullopt, error};
  // Help wins when both are given, and either one wins over every other check, an unknown command
  // included.
  if (g.Has(Option::Help) || g.Has(Option::Version)) {
    request.command = g.Has(Option::Help) ? Command::Help : Command::Version;
    return {request, {}};
  }
  if (!isCommand) return {std::nullopt, "unknown command " + Quote(first) + " (humidity, pressure or state; try --help)"};

  // Format and output are read for both commands; BuildHumidity may then set the format to CSV for
  // --input.
  error = ReadWord(kFormatWords, g, Option::Format, request.format);
  if (error.empty() && g.Has(Option::Output)) {
    request.output = *g[Option::Output];
    // An empty --output value is refused; when the option is absent, output stays "-", standard
    // output.
    if (request.output.empty()) error = "--output needs a file name (or - for standard output)";
  }
  if (error.empty()) {
    request.command = first == "humidity" ? Command::Humidity : Command::Pressure;
    error = request.command == Command::Humidity ? BuildHumidity(g, request) : BuildPressure(g, request);
  }
  if (!error.empty()) return {std::nullopt, error};
  // The request is set only when no step reported an error, so a ParsedArguments never carries
  // both.
  result.request = std::move(request);
  return result;
}

}  // namespace cli
