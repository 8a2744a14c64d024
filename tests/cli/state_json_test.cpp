// A moist-air state as JSON: the keys, their units, nulls for what does not
// exist, the warnings, and the state at a second pressure.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "cli/state_json.h"
#include "json_reader.h"
#include "moist_air/names.h"
#include "moist_air/units.h"

namespace {

using clitest::JsonValue;
using clitest::ReadJson;
using moist_air::PressureUnit;
using moist_air::TemperatureUnit;

// NaN and infinities stand for quantities that do not exist; each is written as null.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A state with plain numbers, so the text can be checked to the byte.
moist_air::State Plain() {
  // Value-initialized, so fields not set below start at zero.
  moist_air::State s{};
  s.temperature = 20;
  s.pressure = 101325;
  s.mole_fraction = 0.01;
  s.gas = moist_air::Gas::Air;
  s.vapour_pressure = 1013.25;
  s.saturation_vapour_pressure = 2339.2;
  s.saturation_vapour_pressure_ice = kNaN;
  s.enhancement_factor = 1.0045;
  s.dew_point = 7.1;
  s.frost_point = kNaN;
  s.relative_humidity = 43.2;
  // Minus infinity is written as null as well, not only NaN.
  s.relative_humidity_ice = -kInf;
  s.ppmv = 10000;
  s.ppmv_dry = 10101.01;
  s.mixing_ratio = 6.28;
  s.ppmw_dry = 6280;
  s.specific_humidity = 6.24;
  s.ppmw = 6240;
  s.absolute_humidity = 7.49;
  // Written as "36": whole values appear without a trailing ".0".
  s.enthalpy = 36.0;
  s.wet_bulb = 13.1;
  s.warnings = 0;
  return s;
}

// Default units {} give °C and Pa, as the byte-exact test shows; a non-null p2 adds its state as
// an "at_pressure" object.
std::string Json(const moist_air::State& s, const cli::StateUnits& units = {}, const moist_air::State* p2 = nullptr) {
  std::string out;
  cli::AppendStateJson(out, s, units, p2);
  return out;
}


// The key order is fixed: quantities, then "gas", then a "units" object covering every quantity
// (null ones included), then the "warnings" array.
TEST(StateJson, PlainStateToTheByte) {
  moist_air::State s = Plain();
  // Each set flag becomes one object with its code and text, supersaturated before not_air.
  s.warnings = moist_air::kSupersaturated | moist_air::kNotAir;
  EXPECT_EQ(Json(s),
            "{\"temperature\": 20, \"pressure\": 101325, \"vapour_pressure\": 1013.25, "
            "\"saturation_vapour_pressure\": 2339.2, \"saturation_vapour_pressure_ice\": null, "
            "\"enhancement_factor\": 1.0045, \"dew_point\": 7.1, \"frost_point\": null, "
            "\"relative_humidity\": 43.2, \"relative_humidity_ice\": null, \"ppmv\": 10000, "
            "\"ppmv_dry\": 10101.01, \"mixing_ratio\": 6.28, \"ppmw_dry\": 6280, \"specific_humidity\": 6.24, "
            "\"ppmw\": 6240, \"absolute_humidity\": 7.49, \"enthalpy\": 36, \"wet_bulb\": 13.1, \"gas\": \"air\", "
            "\"units\": {\"temperature\": \"°C\", \"pressure\": \"Pa\", \"vapour_pressure\": \"Pa\", "
            "\"saturation_vapour_pressure\": \"Pa\", \"saturation_vapour_pressure_ice\": \"Pa\", "
            "\"enhancement_factor\": \"1\", \"dew_point\": \"°C\", \"frost_point\": \"°C\", "
            "\"relative_humidity\": \"%\", \"relative_humidity_ice\": \"%\", \"ppmv\": \"ppm\", \"ppmv_dry\": \"ppm\", "
            "\"mixing_ratio\": \"g/kg\", \"ppmw_dry\": \"ppm\", \"specific_humidity\": \"g/kg\", \"ppmw\": \"ppm\", "
            "\"absolute_humidity\": \"g/m³\", \"enthalpy\": \"kJ/kg\", \"wet_bulb\": \"°C\"}, "
            "\"warnings\": [{\"code\": \"supersaturated\", "
            "\"text\": \"the gas holds more water vapour than saturation allows\"}, "
            "{\"code\": \"not_air\", \"text\": \"the enhancement factor is that of air; enthalpy and wet bulb are for "
            "air only\"}]}");
}

// Temperatures and pressures follow the chosen units, every one of them;
// the other quantities keep theirs.
TEST(StateJson, UnitsApplyToEveryTemperatureAndPressure) {
  struct Case {
    const char* name;
    cli::StateUnits units;
    double temperature, dew_point, wet_bulb, pressure, vapour_pressure;
    const char* temperature_unit;
    const char* pressure_unit;
  };
  // Example: 20 °C·1.8+32 = 68 °F, and 7.1 °C gives 44.78 °F; 101325 Pa is 1 atm, so 1013.25 Pa is
  // 0.01 atm; one kgf/cm² is 98066.5 Pa.
  const Case cases[] = {
      {"°C and Pa", {}, 20, 7.1, 13.1, 101325, 1013.25, "°C", "Pa"},
      {"°F and atm", {TemperatureUnit::Fahrenheit, PressureUnit::Atm}, 68, 44.78, 55.58, 1, 0.01, "°F", "atm"},
      {"K and hPa", {TemperatureUnit::Kelvin, PressureUnit::HPa}, 293.15, 280.25, 286.25, 1013.25, 10.1325, "K",
       "hPa"},
      {"°C and kgf/cm²", {TemperatureUnit::Celsius, PressureUnit::KgfCm2}, 20, 7.1, 13.1, 101325 / 98066.5,
       1013.25 / 98066.5, "°C", "kgf/cm²"},
  };
  for (const Case& c : cases) {
    const std::optional<JsonValue> v = ReadJson(Json(Plain(), c.units));
    ASSERT_TRUE(v) << c.name;
    const JsonValue& o = *v;
    EXPECT_NEAR(o["temperature"].number, c.temperature, 1e-9) << c.name;
    EXPECT_NEAR(o["dew_point"].number, c.dew_point, 1e-9) << c.name;
    EXPECT_NEAR(o["wet_bulb"].number, c.wet_bulb, 1e-9) << c.name;
    // Tolerance relative to the expected value, since pressures range from about 1 to 101325
    // across the units.
    EXPECT_NEAR(o["pressure"].number, c.pressure, 1e-9 * c.pressure) << c.name;
    EXPECT_NEAR(o["vapour_pressure"].number, c.vapour_pressure, 1e-9 * c.vapour_pressure) << c.name;
    // Expected value taken from the library's own conversion.
    EXPECT_NEAR(o["saturation_vapour_pressure"].number,
                moist_air::FromPascals(2339.2, c.units.pressure), 1e-12) << c.name;
    // Exact equality: quantities that are neither temperatures nor pressures pass through
    // unconverted.
    EXPECT_EQ(o["relative_humidity"].number, 43.2) << c.name;
    EXPECT_EQ(o["mixing_ratio"].number, 6.28) << c.name;
    EXPECT_EQ(o["enhancement_factor"].number, 1.0045) << c.name;
    const JsonValue& units = o["units"];
    // frost_point carries a temperature unit even though its value is null.
    for (const char* key : {"temperature", "dew_point", "frost_point", "wet_bulb"})
      EXPECT_EQ(units[key].text, c.temperature_unit) << c.name << " " << key;
    for (const char* key : {"pressure", "vapour_pressure", "saturation_vapour_pressure",
                            "saturation_vapour_pressure_ice"})
      EXPECT_EQ(units[key].text, c.pressure_unit) << c.name << " " << key;
  }
}

TEST(StateJson, AtPressureIsTheSameObjectForTheSecondPressure) {
  // Dew point 3 °C at 801325 Pa absolute, about 8 bar.
  const moist_air::State s = moist_air::Solve({20, 801325, moist_air::Measure::DewPoint, 3});
  const moist_air::State p2 = moist_air::AtPressure(s, 101325);
  // In bar, the second pressure of 101325 Pa reads 1.01325.
  const cli::StateUnits units{TemperatureUnit::Celsius, PressureUnit::Bar};
  const std::optional<JsonValue> v = ReadJson(Json(s, units, &p2));
  ASSERT_TRUE(v);
  const JsonValue& inner = (*v)["at_pressure"];
  ASSERT_EQ(inner.kind, JsonValue::Kind::Object);
  // The nested object has no "at_pressure" of its own.
  EXPECT_EQ(inner.Find("at_pressure"), nullptr);
  std::string alone;
  cli::AppendStateJson(alone, p2, units);
  const std::optional<JsonValue> direct = ReadJson(alone);
  ASSERT_TRUE(direct);
  // Same keys in the same order as AppendStateJson writes for p2 alone.
  ASSERT_EQ(inner.members.size(), direct->members.size());
  for (std::size_t i = 0; i < inner.members.size(); ++i) EXPECT_EQ(inner.members[i].key, direct->members[i].key);
  EXPECT_DOUBLE_EQ(inner["pressure"].number, 1.01325);
  EXPECT_NEAR((*v)["dew_point"].number, 3, 1e-4);
  EXPECT_LT(inner["dew_point"].number, -20);  // let down from 8 bar, the dew point falls far
  // Letting the gas down changes pressure but not ppmv; compared exactly.
  EXPECT_EQ((*v)["ppmv"].number, inner["ppmv"].number);
}

// Solved states from ordinary to hopeless: always valid JSON, every key
// there, null exactly where the quantity does not exist, and the warnings
// exactly the state's.
TEST(StateJson, EveryStateIsValidJsonWithNullsForWhatDoesNotExist) {
  using moist_air::Measure;
  // From ordinary to impossible: zero and 150 % humidity, a vapour pressure above the total,
  // negative enthalpy, other gases, NaN temperature, negative and infinite pressure, below
  // absolute zero, 1e300 everywhere, and -inf ppmv. Entries without a gas take the StateInput
  // default, which is compared through GasName(in.gas).
  const moist_air::StateInput inputs[] = {
      {20, 101325, Measure::RelativeHumidity, 50},
      {-30, 101325, Measure::FrostPoint, -40},
      {20, 101325, Measure::RelativeHumidity, 0},
      {20, 101325, Measure::RelativeHumidity, 150},
      {120, 101325, Measure::VapourPressure, 200000},
      {20, 101325, Measure::Enthalpy, -100},
      {20, 101325, Measure::Ppmv, 1000, moist_air::Gas::Sf6},
      {20, 101325, Measure::WetBulb, 10, moist_air::Gas::Nitrogen},
      {kNaN, 101325, Measure::RelativeHumidity, 50},
      {20, -5, Measure::RelativeHumidity, 50},
      {20, kInf, Measure::RelativeHumidity, 50},
      {-300, 101325, Measure::DewPoint, -10},
      {1e300, 1e300, Measure::AbsoluteHumidity, 1e300},
      {20, 101325, Measure::Ppmv, -kInf},
  };
  for (const moist_air::StateInput& in : inputs) {
    const moist_air::State s = moist_air::Solve(in);
    const moist_air::State p2 = moist_air::AtPressure(s, 2e6);
    // °F and psi, so non-finite values also pass through the unit conversions.
    const std::string text = Json(s, {TemperatureUnit::Fahrenheit, PressureUnit::Psi}, &p2);
    const std::string where = std::to_string(in.temperature) + " " + std::to_string(in.value);
    // JSON has no literal for NaN or infinity, so none of these spellings may appear.
    for (const char* bad : {"nan", "inf", "NaN", "Inf"}) EXPECT_EQ(text.find(bad), std::string::npos) << where;
    const std::optional<JsonValue> v = ReadJson(text);
    ASSERT_TRUE(v) << where << "\n" << text;
    // Checks the top-level object against s and the nested "at_pressure" against p2 with one loop
    // body.
    for (const auto& [object, state] : {std::pair{&*v, &s}, std::pair{&(*v)["at_pressure"], &p2}}) {
      for (const moist_air::QuantityInfo& q : moist_air::kQuantities) {
        const JsonValue* value = object->Find(q.key);
        ASSERT_NE(value, nullptr) << where << " " << q.key;
        // q.member is a pointer to a State member; a key must be null exactly when that member is
        // not finite.
        EXPECT_EQ(value->IsNull(), !std::isfinite(state->*q.member)) << where << " " << q.key;
        if (!value->IsNull()) {
          EXPECT_EQ(value->kind, JsonValue::Kind::Number) << where << " " << q.key;
        }
      }
      // Rebuilds the bit mask from the listed codes: each known code must carry its table text and
      // ORs in its flag, so a missing or extra known warning changes the mask.
      std::uint32_t flags = 0;
      for (const JsonValue& w : (*object)["warnings"].items) {
        for (const moist_air::WarningInfo& info : moist_air::kWarnings)
          if (info.code == w["code"].text) {
            EXPECT_EQ(info.text, w["text"].text);
            flags |= info.flag;
          }
      }
      EXPECT_EQ(flags, state->warnings) << where;
      // Both objects name the gas given in the input.
      EXPECT_EQ((*object)["gas"].text, moist_air::GasName(in.gas)) << where;
    }
  }
}

}  // namespace
