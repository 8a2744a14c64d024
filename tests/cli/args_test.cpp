// The command line read into a request: what each form gives, and the one
// line each wrong form is refused with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/args.h"

namespace cli {
namespace {

// Turns the owned strings into string_views for ParseArguments. The views borrow the characters of
// args, so the caller's vector must stay alive while the parse runs.
ParsedArguments Parse(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return ParseArguments(views);
}

// Parses and expects a request, reporting the parser's own error text when there is none. It then
// returns a default Request, so the test goes on and its field checks fail visibly instead of
// throwing from value().
Request Accepted(const std::vector<std::string>& args) {
  const ParsedArguments p = Parse(args);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(p.request.has_value()) << p.error;
  return p.request.value_or(Request{});
}

// Only VALUE, --measure and --temperature are given, so everything else shows its default: table
// format, output "-" (standard output), pressure 0.3 MPa, the current-to-standard direction and no
// input file.
TEST(Arguments, OnePressWithTheWindowsDefaults) {
  const Request r = Accepted({"humidity", "--measure", "td", "10", "--temperature", "20"});
  EXPECT_EQ(r.command, Command::Humidity);
  EXPECT_EQ(r.format, OutputFormat::Table);
  EXPECT_EQ(r.output, "-");
  EXPECT_EQ(r.humidity.measure, humidity::GivenMeasure::DewPoint);
  // Both are optional. This guard stops the dereferences below from running when the parser left
  // either one unset.
  ASSERT_TRUE(r.humidity.value && r.humidity.temperature);
  EXPECT_EQ(r.humidity.value->value, 10);
  EXPECT_EQ(r.humidity.temperature->value, 20);
  // The pressure keeps both the text as typed and the parsed number, so the default is checked in
  // both forms.
  EXPECT_EQ(r.humidity.pressure.text, "0.3");
  EXPECT_EQ(r.humidity.pressure.value, 0.3);
  EXPECT_EQ(r.humidity.unit, humidity::PressureUnit::MPa);
  EXPECT_EQ(r.humidity.direction, humidity::PressureDirection::CurrentToStandard);
  EXPECT_FALSE(r.humidity.input);
}

// Every word of each fixed list maps to exactly one enum value. Matching is case-sensitive: "mpa"
// is refused in the error table below.
TEST(Arguments, EveryWordOfEveryList) {
  const struct {
    std::string measure;
    humidity::GivenMeasure expected;
  } measures[] = {{"td", humidity::GivenMeasure::DewPoint},        {"rh", humidity::GivenMeasure::RelativeHumidity},
                  {"ppm", humidity::GivenMeasure::VolumeRatio},    {"gm3", humidity::GivenMeasure::AbsoluteHumidity},
                  {"mgm3", humidity::GivenMeasure::AbsoluteHumidityMg}, {"gkg", humidity::GivenMeasure::MixingRatio}};
  // Each row is the smallest accepted single-value command. The measure word is streamed into the
  // message so a failure names its row.
  for (const auto& m : measures)
    EXPECT_EQ(Accepted({"humidity", "--measure", m.measure, "1", "--temperature", "1"}).humidity.measure, m.expected)
        << m.measure;
  const struct {
    std::string unit;
    humidity::PressureUnit expected;
  } units[] = {{"MPa", humidity::PressureUnit::MPa}, {"bar", humidity::PressureUnit::Bar},
               {"mbar", humidity::PressureUnit::Mbar}, {"Pa", humidity::PressureUnit::Pa}};
  // These calls use the --option=value form, so that spelling is exercised alongside the spaced
  // form used above.
  for (const auto& u : units)
    EXPECT_EQ(Accepted({"humidity", "--measure=td", "1", "--temperature=1", "--unit", u.unit}).humidity.unit, u.expected)
        << u.unit;
  // Both direction words, each checked against its own enum value.
  EXPECT_EQ(Accepted({"humidity", "--measure=td", "1", "--temperature=1", "--direction", "to-current"}).humidity.direction,
            humidity::PressureDirection::StandardToCurrent);
  EXPECT_EQ(Accepted({"humidity", "--measure=td", "1", "--temperature=1", "--direction", "to-standard"}).humidity.direction,
            humidity::PressureDirection::CurrentToStandard);
  const struct {
    std::string unit;
    humidity::PageUnit expected;
  } pageUnits[] = {{"bar", humidity::PageUnit::Bar},       {"MPa", humidity::PageUnit::MPa},
                   {"kPa", humidity::PageUnit::KPa},       {"atm", humidity::PageUnit::Atm},
                   {"kgfcm2", humidity::PageUnit::KgfCm2}, {"mmHg", humidity::PageUnit::MmHg},
                   {"psi", humidity::PageUnit::Psi}};
  // The pressure page takes a positional value and then a unit. Its unit list is separate from the
  // humidity --unit list: kPa, atm, kgfcm2, mmHg and psi are accepted only here.
  for (const auto& u : pageUnits) EXPECT_EQ(Accepted({"pressure", "2", u.unit}).pressure.unit, u.expected) << u.unit;
}

// A number is never taken for an option, wherever it stands.
TEST(Arguments, NegativeNumbers) {
  // Each row gives the expected VALUE, temperature and pressure. A pressure of 0.3 means
  // --pressure was absent and the default applied. "-.5e1" must read as -5 and "-1e1" as -10, and
  // "-7" after "--" is the VALUE because "--" ends the options.
  const struct {
    const char* name;
    std::vector<std::string> args;
    double value, temperature, pressure;
  } cases[] = {
      {"option value after a space", {"humidity", "--measure", "td", "5", "--temperature", "-42"}, 5, -42, 0.3},
      {"option value after =", {"humidity", "--measure", "td", "5", "--temperature=-42"}, 5, -42, 0.3},
      {"negative VALUE first", {"humidity", "-5", "--measure", "td", "--temperature", "20"}, -5, 20, 0.3},
      {"negative VALUE last", {"humidity", "--measure", "td", "--temperature", "20", "-5"}, -5, 20, 0.3},
      {"point and exponent", {"humidity", "--measure", "td", "-.5e1", "--temperature", "-1e1"}, -5, -10, 0.3},
      {"negative pressure", {"humidity", "--measure", "td", "1", "--temperature", "1", "--pressure", "-0.1"}, 1, 1, -0.1},
      {"after --", {"humidity", "--measure", "td", "--temperature", "1", "--", "-7"}, -7, 1, 0.3},
  };
  // A negative number must land as a value wherever it stands: after an option, glued with "=", or
  // as the first or last word.
  for (const auto& c : cases) {
    const Request r = Accepted(c.args);
    ASSERT_TRUE(r.humidity.value && r.humidity.temperature) << c.name;
    EXPECT_EQ(r.humidity.value->value, c.value) << c.name;
    EXPECT_EQ(r.humidity.temperature->value, c.temperature) << c.name;
    EXPECT_EQ(r.humidity.pressure.value, c.pressure) << c.name;
  }
  // On the pressure page "-2" is the value, not an option, and its text is kept exactly as typed.
  const Request page = Accepted({"pressure", "-2", "kgfcm2"});
  EXPECT_EQ(page.pressure.value.value, -2);
  EXPECT_EQ(page.pressure.value.text, "-2");
}

// With --input the default format becomes CSV instead of table. The column names, the gbk encoding
// and --skip-bad are stored as given. No --temperature is given, so temperature stays empty and
// the column supplies it.
TEST(Arguments, FileConversion) {
  const Request r = Accepted({"humidity", "--input", "in.csv", "--measure", "rh", "--measure-column", "RH",
                              "--temperature-column", "T", "--pressure-column", "P", "--unit-column", "U",
                              "--encoding", "gbk", "--skip-bad", "--output", "out.csv"});
  EXPECT_EQ(r.format, OutputFormat::Csv);
  EXPECT_EQ(r.output, "out.csv");
  EXPECT_EQ(r.humidity.input, "in.csv");
  EXPECT_EQ(r.humidity.measureColumn, "RH");
  EXPECT_EQ(r.humidity.temperatureColumn, "T");
  EXPECT_EQ(r.humidity.pressureColumn, "P");
  EXPECT_EQ(r.humidity.unitColumn, "U");
  EXPECT_EQ(r.humidity.encoding, EncodingChoice::Gbk);
  EXPECT_TRUE(r.humidity.skipBad);
  EXPECT_FALSE(r.humidity.temperature);

  // Standard input ("-") as the file, with fixed temperature, pressure and unit given as options
  // instead of columns. The encoding falls back to Auto when --encoding is absent.
  const Request fixed = Accepted({"humidity", "--input", "-", "--measure", "td", "--measure-column", "td",
                                  "--temperature", "-5", "--pressure", "2", "--unit", "bar"});
  EXPECT_EQ(fixed.humidity.input, "-");
  EXPECT_EQ(fixed.humidity.temperature->value, -5);
  EXPECT_EQ(fixed.humidity.pressure.value, 2);
  EXPECT_EQ(fixed.humidity.unit, humidity::PressureUnit::Bar);
  EXPECT_EQ(fixed.humidity.encoding, EncodingChoice::Auto);
}

// --help anywhere in the line gives Help. That holds even after a command, and even beside
// --measure on the pressure page, which would otherwise be refused.
TEST(Arguments, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(Accepted({"--help"}).command, Command::Help);
  EXPECT_EQ(Accepted({"-h"}).command, Command::Help);
  EXPECT_EQ(Accepted({"humidity", "--help"}).command, Command::Help);
  EXPECT_EQ(Accepted({"pressure", "--measure", "td", "--help"}).command, Command::Help);
  EXPECT_EQ(Accepted({"--version"}).command, Command::Version);
}

// Each wrong form must give no request and exactly one error string. The expected strings show
// which check wins when several apply. With "--measure td --measure rh" the duplicate is reported
// even though VALUE and temperature are also missing. "--skip-bad=yes" is refused as a flag with a
// value before the missing --measure is noticed.
TEST(Arguments, RefusedWithOneLineSayingWhy) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {"nothing", {}, "no command given (try --help)"},
      {"unknown command", {"dewpoint"}, "unknown command 'dewpoint' (humidity, pressure or state; try --help)"},
      {"unknown option", {"humidity", "--measure", "td", "1", "--temperature", "1", "--colour"}, "unknown option '--colour'"},
      {"single-dash word", {"humidity", "-x"}, "unknown option '-x'"},
      {"option without its value", {"humidity", "1", "--temperature", "1", "--measure"}, "option --measure needs a value"},
      {"option twice", {"humidity", "--measure", "td", "--measure", "rh"}, "option --measure is given more than once"},
      {"flag with a value", {"humidity", "--skip-bad=yes"}, "option --skip-bad takes no value"},
      {"measure missing", {"humidity", "1", "--temperature", "1"}, "--measure is required (td, rh, ppm, gm3, mgm3 or gkg)"},
      {"unknown measure", {"humidity", "--measure", "dew", "1", "--temperature", "1"},
       "--measure: 'dew' is not one of td, rh, ppm, gm3, mgm3 or gkg"},
      {"unit in the wrong case", {"humidity", "--measure", "td", "1", "--temperature", "1", "--unit", "mpa"},
       "--unit: 'mpa' is not one of MPa, bar, mbar or Pa"},
      {"unknown direction", {"humidity", "--measure", "td", "1", "--temperature", "1", "--direction", "up"},
       "--direction: 'up' is not one of to-standard or to-current"},
      {"unknown format", {"humidity", "--measure", "td", "1", "--temperature", "1", "--format", "xml"},
       "--format: 'xml' is not one of table, csv or json"},
      {"value not a number", {"humidity", "--measure", "td", "12abc", "--temperature", "1"}, "VALUE: '12abc' is not a number"},
      {"empty temperature", {"humidity", "--measure", "td", "1", "--temperature", ""}, "--temperature: '' is not a number"},
      {"pressure not a number", {"humidity", "--measure", "td", "1", "--temperature", "1", "--pressure", "0,3"},
       "--pressure: '0,3' is not a number"},
      {"value missing", {"humidity", "--measure", "td", "--temperature", "1"}, "the value to convert is missing (or give --input FILE)"},
      {"two values", {"humidity", "--measure", "td", "1", "2", "--temperature", "1"}, "unexpected argument '2'"},
      {"temperature missing", {"humidity", "--measure", "td", "1"}, "--temperature is required"},
      {"column option without a file", {"humidity", "--measure", "td", "1", "--temperature", "1", "--measure-column", "x"},
       "--measure-column needs --input"},
      {"skip-bad without a file", {"humidity", "--measure", "td", "1", "--temperature", "1", "--skip-bad"}, "--skip-bad needs --input"},
      {"file without its measure column", {"humidity", "--input", "a.csv", "--measure", "rh", "--temperature", "1"},
       "--input needs --measure-column"},
      {"file without a temperature", {"humidity", "--input", "a.csv", "--measure", "rh", "--measure-column", "rh"},
       "--input needs one of --temperature and --temperature-column"},
      {"file with both temperatures",
       {"humidity", "--input", "a.csv", "--measure", "rh", "--measure-column", "rh", "--temperature", "1", "--temperature-column", "t"},
       "--input needs one of --temperature and --temperature-column"},
      {"file with both pressures",
       {"humidity", "--input", "a.csv", "--measure", "rh", "--measure-column", "rh", "--temperature", "1", "--pressure", "1", "--pressure-column", "p"},
       "--pressure and --pressure-column exclude each other"},
      {"file with a VALUE", {"humidity", "--input", "a.csv", "--measure", "rh", "--measure-column", "rh", "--temperature", "1", "5"},
       "unexpected argument '5' with --input"},
      {"file as JSON", {"humidity", "--input", "a.csv", "--measure", "rh", "--measure-column", "rh", "--temperature", "1", "--format", "json"},
       "--input writes CSV: --format json is not available with it"},
      {"unknown encoding", {"humidity", "--input", "a.csv", "--measure", "rh", "--measure-column", "rh", "--temperature", "1", "--encoding", "big5"},
       "--encoding: 'big5' is not one of auto, utf-8 or gbk"},
      {"empty output name", {"pressure", "1", "bar", "--output", ""}, "--output needs a file name (or - for standard output)"},
      {"pressure without a unit", {"pressure", "1"}, "'pressure' takes a value and a unit (bar, MPa, kPa, atm, kgfcm2, mmHg or psi)"},
      {"pressure in an unknown unit", {"pressure", "1", "Torr"}, "'Torr' is not one of bar, MPa, kPa, atm, kgfcm2, mmHg or psi"},
      {"pressure value with letters", {"pressure", "1bar", "bar"}, "VALUE: '1bar' is not a number"},
      {"humidity option on the pressure page", {"pressure", "1", "bar", "--measure", "td"}, "--measure is not an option of 'pressure'"},
  };
  for (const auto& c : cases) {
    // Parse is called directly, not through Accepted, because a refusal is the expected outcome
    // here.
    const ParsedArguments p = Parse(c.args);
    EXPECT_FALSE(p.request.has_value()) << c.name;
    // The error is compared as a whole string, so any change of wording in the parser must be
    // mirrored here.
    EXPECT_EQ(p.error, c.error) << c.name;
  }
}

}  // namespace
}  // namespace cli
