#pragma once
// The command line of rorimet-convert, read into a request. Strict: an
// unknown option, a word outside its list, a number that is not one number,
// a missing or doubled option is refused with one line saying which. The
// grammar of options is that of option_gather.h.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/encoding.h"
#include "cli/option_gather.h"
#include "cli/state_json.h"
#include "humidity/press.h"
#include "humidity/pressure_units.h"
#include "moist_air/state.h"

namespace cli {

enum class Command { Help, StateHelp, Version, Humidity, Pressure, State };
enum class OutputFormat { Table, Csv, Json };


/// humidity: one press (value given) or a file (input given).
struct HumidityRequest {
  humidity::GivenMeasure measure = humidity::GivenMeasure::DewPoint;
  std::optional<NumberArgument> value;
  std::optional<NumberArgument> temperature;
  NumberArgument pressure;
  humidity::PressureUnit unit = humidity::PressureUnit::MPa;
  humidity::PressureDirection direction = humidity::PressureDirection::CurrentToStandard;

  std::optional<std::string> input;  // "-" is standard input
  std::string measureColumn, temperatureColumn, pressureColumn, unitColumn;  // "" when not given
  EncodingChoice encoding = EncodingChoice::Auto;
  bool skipBad = false;
  unsigned threads = 0;  // workers converting records; 0: the cores the process may use
};


/// pressure: one conversion of the pressure page.
struct PressureRequest {
  NumberArgument value;
  humidity::PageUnit unit = humidity::PageUnit::Bar;
};

/// state: one moist-air state (a value given) or a file (input given).
/// Numbers are kept as typed; the units say how to read them.
struct StateRequest {
  moist_air::Measure measure = moist_air::Measure::RelativeHumidity;
  std::optional<NumberArgument> value;        // the measure, one state
  std::optional<NumberArgument> temperature;  // in units.temperature
  std::optional<NumberArgument> pressure;     // in units.pressure; 101325 Pa absolute when not given
  std::optional<NumberArgument> toPressure;   // P2, in units.pressure
  bool gauge = false;                         // --pressure and --to-pressure are above the atmosphere
  StateUnits units;
  moist_air::Gas gas = moist_air::Gas::Air;

  std::optional<std::string> input;  // "-" is standard input
  std::string measureColumn, temperatureColumn, pressureColumn;  // "" when not given
  EncodingChoice encoding = EncodingChoice::Auto;
  bool skipBad = false;
  unsigned threads = 0;
};

struct Request {
  Command command = Command::Help;
  OutputFormat format = OutputFormat::Table;
  std::string output = "-";  // "-" is standard output
  HumidityRequest humidity;
  PressureRequest pressure;
  StateRequest state;
};

struct ParsedArguments {
  std::optional<Request> request;  // set when the command line is valid
  std::string error;               // one line, otherwise
};

/// Reads the arguments after the program name (UTF-8).
ParsedArguments ParseArguments(std::span<const std::string_view> args);

}  // namespace cli
