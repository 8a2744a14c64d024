// rorimet-convert state run as a user runs it: the refusals, the three
// formats of one state, the units in and out, the warnings, and files
// converted on any number of threads.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/state_json.h"
#include "json_reader.h"
#include "moist_air/names.h"
#include "moist_air/state.h"
#include "moist_air/units.h"
#include "run_convert.h"

namespace {

using clitest::JsonValue;
using clitest::ReadJson;
using clitest::RunConvert;

std::vector<std::string> State(std::vector<std::string> args) {
  args.insert(args.begin(), "state");
  return args;
}

// The JSON object of one state, read back; fails the test when the run
// failed or the output is not one JSON object.
JsonValue StateJson(std::vector<std::string> args) {
  args.insert(args.end(), {"--format", "json"});
  const clitest::Run run = RunConvert(State(args));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::optional<JsonValue> v = ReadJson(run.out);
  EXPECT_TRUE(v && v->kind == JsonValue::Kind::Object) << run.out;
  return v.value_or(JsonValue{});
}

std::vector<std::string> WarningCodes(const JsonValue& state) {
  std::vector<std::string> codes;
  for (const JsonValue& w : state["warnings"].items) codes.push_back(w["code"].text);
  return codes;
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // the one line on standard error
};

const RefusalCase kRefusals[] = {
    {"no measure", {"--temperature", "20"},
     "a humidity measure is required: one of --dew-point, --frost-point, --rh, --rh-ice, --vapour-pressure, --ppmv, "
     "--ppmv-dry, --ppmw, --ppmw-dry, --mixing-ratio, --specific-humidity, --absolute-humidity, --wet-bulb, "
     "--enthalpy"},
    {"two measures", {"--temperature", "20", "--rh", "50", "--dew-point", "5"},
     "give one humidity measure, not both --dew-point and --rh"},
    {"a value and a column", {"--input", "x.csv", "--temperature", "20", "--rh", "50", "--ppmv-column", "w"},
     "give one humidity measure, not both --rh and --ppmv-column"},
    {"no temperature", {"--rh", "50"}, "--temperature is required"},
    {"unknown option", {"--temperature", "20", "--rh", "50", "--humidity", "3"}, "unknown option '--humidity'"},
    {"unknown gas", {"--temperature", "20", "--rh", "50", "--gas", "helium"},
     "--gas: 'helium' is not one of air, nitrogen, oxygen, argon, carbon-dioxide, sf6, methane or hydrogen"},
    {"unknown pressure unit", {"--temperature", "20", "--rh", "50", "--pressure-unit", "Torr"},
     "--pressure-unit: 'Torr' is not one of Pa, hPa, kPa, MPa, bar, mbar, atm, psi, mmHg or kgfcm2"},
    {"unknown temperature unit", {"--temperature", "20", "--rh", "50", "--temperature-unit", "c"},
     "--temperature-unit: 'c' is not one of C, F or K"},
    {"wet bulb of another gas", {"--temperature", "20", "--wet-bulb", "15", "--gas", "nitrogen"},
     "--wet-bulb is for air only, not nitrogen (the wet bulb and the enthalpy are air's)"},
    {"enthalpy of another gas", {"--temperature", "20", "--enthalpy", "40", "--gas", "sf6"},
     "--enthalpy is for air only, not sf6 (the wet bulb and the enthalpy are air's)"},
    {"enthalpy column of another gas",
     {"--input", "x.csv", "--temperature", "20", "--enthalpy-column", "h", "--gas", "methane"},
     "--enthalpy-column is for air only, not methane (the wet bulb and the enthalpy are air's)"},
    {"not a number", {"--temperature", "20", "--rh", "50%"}, "--rh: '50%' is not a number"},
    {"pressure not a number", {"--temperature", "20", "--rh", "50", "--pressure", "7bar"},
     "--pressure: '7bar' is not a number"},
    {"format", {"--temperature", "20", "--rh", "50", "--format", "xml"},
     "--format: 'xml' is not one of table, csv or json"},
    {"column without a file", {"--temperature", "20", "--rh", "50", "--temperature-column", "t"},
     "--temperature-column needs --input"},
    {"threads without a file", {"--temperature", "20", "--rh", "50", "--threads", "2"}, "--threads needs --input"},
    {"stray argument", {"--temperature", "20", "--rh", "50", "60"}, "unexpected argument '60'"},
    {"measure twice", {"--temperature", "20", "--rh", "50", "--rh", "60"}, "option --rh is given more than once"},
    {"gauge takes no value", {"--temperature", "20", "--rh", "50", "--gauge=1"}, "option --gauge takes no value"},
    {"file as JSON", {"--input", "x.csv", "--temperature", "20", "--rh-column", "rh", "--format", "json"},
     "--input writes CSV: --format json is not available with it"},
    {"file without a temperature", {"--input", "x.csv", "--rh-column", "rh"},
     "--input needs one of --temperature and --temperature-column"},
    {"empty column name", {"--input", "x.csv", "--temperature", "20", "--rh-column", ""},
     "--rh-column needs a column name"},
};

TEST(StateCommand, RefusesWithOneLineAndExitCode2) {
  for (const RefusalCase& c : kRefusals) {
    const clitest::Run run = RunConvert(State(c.args));
    EXPECT_EQ(run.exitCode, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, std::string("rorimet-convert: ") + c.message + "\n") << c.name;
  }
}

TEST(StateCommand, TableShowsCaptionsKeysAndUnits) {
  const clitest::Run run = RunConvert(State({"--temperature", "20", "--rh", "50"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "湿空气状态 state (air, 101325 Pa)\n"
            "  温度 temperature                                  20.0000 °C\n"
            "  总压 (绝压) pressure                               101325 Pa\n"
            "  水汽分压 vapour_pressure                         1174.298 Pa\n"
            "  饱和蒸汽压 (水面) saturation_vapour_pressure     2339.262 Pa\n"
            "  饱和蒸汽压 (冰面) saturation_vapour_pressure_ice        - Pa\n"
            "  增强因子 enhancement_factor                       1.00399 1\n"
            "  露点 dew_point                                     9.2756 °C\n"
            "  霜点 frost_point                                        - °C\n"
            "  相对湿度 (水面) relative_humidity                      50 %\n"
            "  相对湿度 (冰面) relative_humidity_ice                   - %\n"
            "  体积比 (湿基) ppmv                               11589.42 ppm\n"
            "  体积比 (干基) ppmv_dry                           11725.31 ppm\n"
            "  混和比 mixing_ratio                              7.292637 g/kg\n"
            "  质量比 (干基) ppmw_dry                           7292.637 ppm\n"
            "  比湿 specific_humidity                            7.23984 g/kg\n"
            "  质量比 (湿基) ppmw                                7239.84 ppm\n"
            "  绝对湿度 absolute_humidity                       8.679505 g/m³\n"
            "  焓 enthalpy                                      38.63017 kJ/kg\n"
            "  湿球温度 wet_bulb                                 13.7746 °C\n");
}

// The three formats carry the same numbers: CSV cells and JSON values are
// the shortest texts of the same doubles, the table rounds them.
TEST(StateCommand, CsvAndJsonCarryTheSameNumbers) {
  const std::vector<std::string> args = {"--temperature", "-5", "--frost-point", "-20", "--to-pressure", "0.5",
                                         "--pressure-unit", "MPa"};
  const JsonValue json = StateJson(args);
  std::vector<std::string> csvArgs = args;
  csvArgs.insert(csvArgs.end(), {"--format", "csv"});
  const clitest::Run csv = RunConvert(State(csvArgs));
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  const std::size_t headerEnd = csv.out.find('\n');
  ASSERT_NE(headerEnd, std::string::npos);
  std::vector<std::string> names, cells;
  auto split = [](std::string_view line, std::vector<std::string>& out) {
    for (std::size_t start = 0;;) {
      const std::size_t comma = line.find(',', start);
      out.emplace_back(line.substr(start, comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  };
  split(std::string_view(csv.out).substr(0, headerEnd), names);
  split(std::string_view(csv.out).substr(headerEnd + 1, csv.out.size() - headerEnd - 2), cells);
  ASSERT_EQ(names.size(), cells.size());
  ASSERT_EQ(names.size(), 2 * moist_air::kQuantities.size() + 1);
  EXPECT_EQ(names.back(), "warning");
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    const bool second = i >= moist_air::kQuantities.size();
    const std::string key(moist_air::kQuantities[i % moist_air::kQuantities.size()].key);
    EXPECT_EQ(names[i], (second ? "at_pressure_" : "") + key);
    const JsonValue& value = second ? json["at_pressure"][key] : json[key];
    if (value.IsNull()) {
      EXPECT_EQ(cells[i], "") << names[i];
    } else {
      EXPECT_EQ(std::stod(cells[i]), value.number) << names[i];
    }
  }
  EXPECT_NEAR(json["frost_point"].number, -20, 1e-4);
  EXPECT_EQ(json["pressure"].number, 0.101325);
  EXPECT_EQ(json["at_pressure"]["pressure"].number, 0.5);
  EXPECT_GT(json["at_pressure"]["frost_point"].number, -20 + 10);  // compressed five times: far higher
}

// The same physical state typed in other units gives the same state shown
// in those units: every temperature and every pressure, in and out.
TEST(StateCommand, UnitsApplyToEveryTemperatureAndPressureInAndOut) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    moist_air::TemperatureUnit t;
    moist_air::PressureUnit p;
  };
  // 25 °C, dew point 10 °C, 7 bar(g) = 801325 Pa, let down to the atmosphere.
  const Case cases[] = {
      {"°C, Pa", {"--temperature", "25", "--dew-point", "10", "--pressure", "801325", "--to-pressure", "101325"},
       moist_air::TemperatureUnit::Celsius, moist_air::PressureUnit::Pa},
      {"°F, bar(g)",
       {"--temperature", "77", "--dew-point", "50", "--temperature-unit", "F", "--pressure", "7", "--pressure-unit",
        "bar", "--gauge", "--to-pressure", "0"},
       moist_air::TemperatureUnit::Fahrenheit, moist_air::PressureUnit::Bar},
      {"K, kPa",
       {"--temperature", "298.15", "--dew-point", "283.15", "--temperature-unit", "K", "--pressure", "801.325",
        "--pressure-unit", "kPa", "--to-pressure", "101.325"},
       moist_air::TemperatureUnit::Kelvin, moist_air::PressureUnit::KPa},
  };
  const moist_air::State s = moist_air::Solve({25, 801325, moist_air::Measure::DewPoint, 10});
  const moist_air::State p2 = moist_air::AtPressure(s, 101325);
  for (const Case& c : cases) {
    const JsonValue json = StateJson(c.args);
    for (const auto& [object, state] : {std::pair{&json, &s}, std::pair{&json["at_pressure"], &p2}}) {
      for (const moist_air::QuantityInfo& q : moist_air::kQuantities) {
        const double expected = moist_air::FromStateUnit(state->*q.member, q.unit, c.t, c.p);
        const JsonValue& v = (*object)[q.key];
        if (!std::isfinite(expected)) {
          EXPECT_TRUE(v.IsNull()) << c.name << " " << q.key;
          continue;
        }
        ASSERT_EQ(v.kind, JsonValue::Kind::Number) << c.name << " " << q.key;
        EXPECT_NEAR(v.number, expected, 1e-7 * std::max(1.0, std::abs(expected))) << c.name << " " << q.key;
      }
      EXPECT_EQ((*object)["units"]["dew_point"].text, moist_air::UnitSpelling(moist_air::UnitKind::Temperature, c.t, c.p));
      EXPECT_EQ((*object)["units"]["vapour_pressure"].text, moist_air::UnitSpelling(moist_air::UnitKind::Pressure, c.t, c.p));
    }
  }
}

// Each warning raised by a state the user can type, with its code in JSON
// and its text on standard error; the numbers still come out.
TEST(StateCommand, WarningsHaveTheirCodesAndNeverStopTheConversion) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"ordinary", {"--temperature", "20", "--rh", "50"}, {}},
      // Past saturation the wet bulb lies above t too.
      {"supersaturated", {"--temperature", "20", "--rh", "101"}, {"supersaturated", "wet_bulb_above_temperature"}},
      {"frost point above t", {"--temperature", "-20", "--frost-point", "-19"},
       {"supersaturated", "wet_bulb_above_temperature"}},
      {"vapour at total", {"--temperature", "20", "--vapour-pressure", "200000"},
       {"supersaturated", "vapour_pressure_at_or_above_total"}},
      {"boiling: pressure below saturation", {"--temperature", "120", "--ppmv", "1000"},
       {"temperature_out_of_range", "enhancement_factor_extrapolated"}},
      {"dry", {"--temperature", "20", "--ppmv", "0"}, {"no_water_vapour"}},
      {"hot", {"--temperature", "120", "--rh", "10", "--pressure", "1", "--pressure-unit", "MPa"},
       {"temperature_out_of_range"}},
      {"ice asked above the triple point", {"--temperature", "5", "--rh-ice", "50"}, {"temperature_out_of_range"}},
      {"above 2 MPa", {"--temperature", "20", "--dew-point", "-10", "--pressure", "3", "--pressure-unit", "MPa"},
       {"enhancement_factor_extrapolated"}},
      {"another gas", {"--temperature", "20", "--ppmv", "100", "--gas", "argon"}, {"not_air"}},
      {"wet bulb above t", {"--temperature", "20", "--wet-bulb", "22"},
       {"supersaturated", "wet_bulb_above_temperature"}},
      {"enthalpy below dry air", {"--temperature", "20", "--enthalpy", "10"}, {"enthalpy_out_of_range"}},
  };
  for (const Case& c : cases) {
    const JsonValue json = StateJson(c.args);
    EXPECT_EQ(WarningCodes(json), c.codes) << c.name;
    EXPECT_EQ(json["temperature"].kind, JsonValue::Kind::Number) << c.name;
    const clitest::Run table = RunConvert(State(c.args));
    EXPECT_EQ(table.exitCode, 0) << c.name;
    std::string expected;
    for (const std::string& code : c.codes)
      for (const moist_air::WarningInfo& w : moist_air::kWarnings)
        if (w.code == code) expected += "rorimet-convert: warning: " + std::string(w.text) + "\n";
    EXPECT_EQ(table.err, expected) << c.name;
  }
}

// What cannot be computed is null (JSON), empty (CSV) or "-" (table); the
// words nan and inf never appear, whatever is typed.
TEST(StateCommand, NeverPrintsNanOrInf) {
  const std::vector<std::vector<std::string>> cases = {
      {"--temperature", "20", "--rh", "0"},
      {"--temperature", "20", "--rh", "1e300"},
      {"--temperature", "-300", "--rh", "50"},
      {"--temperature", "20", "--rh", "50", "--pressure", "0"},
      {"--temperature", "20", "--rh", "50", "--pressure", "-1e308", "--to-pressure", "1e308"},
      {"--temperature", "1e308", "--dew-point", "1e308"},
      {"--temperature", "20", "--enthalpy", "-1e300"},
      {"--temperature", "20", "--wet-bulb", "-1e300"},
      {"--temperature", "20", "--mixing-ratio", "1e999"},
      {"--temperature", "0", "--absolute-humidity", "1e-320", "--to-pressure", "1e-300"},
      {"--temperature", "-150", "--frost-point", "-200", "--pressure", "2e6"},
  };
  for (const auto& args : cases) {
    std::string where;
    for (const std::string& a : args) where += a + " ";
    for (const char* format : {"table", "csv", "json"}) {
      std::vector<std::string> full = args;
      full.insert(full.end(), {"--format", format});
      const clitest::Run run = RunConvert(State(full));
      EXPECT_EQ(run.exitCode, 0) << where << format << ": " << run.err;
      for (const char* bad : {"nan", "inf", "NaN", "Inf", "NAN", "INF"})
        EXPECT_EQ(run.out.find(bad), std::string::npos) << where << format << "\n" << run.out;
      if (std::string(format) == "json") {
        EXPECT_TRUE(ReadJson(run.out)) << where << run.out;
      }
    }
  }
}

// The states other humidity tools have been reported to hang or fail on:
// each gives its answer through the program, within the solver's 0.1 mK.
TEST(StateCommand, HardStatesGiveTheirAnswers) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* key;
    double expected;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"saturation: dew point", {"--temperature", "20", "--rh", "100"}, "dew_point", 20, {}},
      {"saturation: wet bulb", {"--temperature", "20", "--rh", "100"}, "wet_bulb", 20, {}},
      {"t = dew point", {"--temperature", "20", "--dew-point", "20"}, "relative_humidity", 100, {}},
      {"wet bulb at 0 °C, saturated", {"--temperature", "0", "--wet-bulb", "0"}, "relative_humidity", 100, {}},
      {"wet bulb of 0 °C air", {"--temperature", "0", "--rh", "100"}, "wet_bulb", 0, {}},
      {"2 MPa", {"--temperature", "20", "--dew-point", "10", "--pressure", "2", "--pressure-unit", "MPa"}, "dew_point",
       10, {}},
      {"t = frost point", {"--temperature", "-10", "--frost-point", "-10"}, "relative_humidity_ice", 100, {}},
  };
  for (const Case& c : cases) {
    const JsonValue json = StateJson(c.args);
    ASSERT_EQ(json[c.key].kind, JsonValue::Kind::Number) << c.name;
    EXPECT_NEAR(json[c.key].number, c.expected, c.expected == 100 ? 1e-6 : 1e-4) << c.name;
    EXPECT_EQ(WarningCodes(json), c.codes) << c.name;
  }
  // Above 100 °C at 5 bar the wet bulb exists, between the dew point and t.
  const JsonValue hot = StateJson({"--temperature", "150", "--rh", "30", "--pressure", "5", "--pressure-unit", "bar"});
  ASSERT_EQ(hot["wet_bulb"].kind, JsonValue::Kind::Number);
  EXPECT_GT(hot["wet_bulb"].number, 100);
  EXPECT_GT(hot["wet_bulb"].number, hot["dew_point"].number);
  EXPECT_LT(hot["wet_bulb"].number, 150);
}

TEST(StateCommand, HelpNamesEveryOptionGasUnitAndWarning) {
  const clitest::Run run = RunConvert({"state", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  std::vector<std::string> parts = {"--gauge", "--to-pressure", "--temperature-unit", "--pressure-unit", "--skip-bad",
                                    "--threads", "--encoding", "--temperature-column", "--pressure-column"};
  for (const moist_air::MeasureInfo& m : moist_air::kMeasures) parts.push_back("--" + std::string(m.option) + " ");
  for (const moist_air::GasInfo& g : moist_air::kGases) parts.emplace_back(g.name);
  for (const moist_air::PressureUnitInfo& u : moist_air::kPressureUnits) parts.emplace_back(u.word);
  for (const moist_air::WarningInfo& w : moist_air::kWarnings) parts.emplace_back(w.code);
  for (const moist_air::QuantityInfo& q : moist_air::kQuantities) parts.emplace_back(q.key);
  for (const std::string& part : parts) EXPECT_NE(run.out.find(part), std::string::npos) << part;
  const clitest::Run general = RunConvert({"--help"});
  EXPECT_NE(general.out.find("rorimet-convert state"), std::string::npos);
}

}  // namespace
