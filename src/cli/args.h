#pragma once
// The command line of rorimet-convert, read into a request. Strict: an
// unknown option, a word outside its list, a number that is not one number,
// a missing or doubled option is refused with one line saying which.
//
// An option's value is the next argument whatever it looks like, so
// "--temperature -42" works; "--temperature=-42" works too. An argument that
// starts with '-' but reads as a number ("-5", "-.5", "-1e3") is a value, not
// an option; "--" ends the options.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/encoding.h"
#include "humidity/press.h"
#include "humidity/pressure_units.h"

namespace cli {

enum class Command { Help, Version, Humidity, Pressure };
enum class OutputFormat { Table, Csv, Json };

/// A number as typed and as read.
struct NumberArgument {
  std::string text;
  double value = 0;
};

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

/// The most workers --threads accepts.
inline constexpr unsigned kMaxThreads = 256;

/// pressure: one conversion of the pressure page.
struct PressureRequest {
  NumberArgument value;
  humidity::PageUnit unit = humidity::PageUnit::Bar;
};

struct Request {
  Command command = Command::Help;
  OutputFormat format = OutputFormat::Table;
  std::string output = "-";  // "-" is standard output
  HumidityRequest humidity;
  PressureRequest pressure;
};

struct ParsedArguments {
  std::optional<Request> request;  // set when the command line is valid
  std::string error;               // one line, otherwise
};

/// Reads the arguments after the program name (UTF-8).
ParsedArguments ParseArguments(std::span<const std::string_view> args);

}  // namespace cli
