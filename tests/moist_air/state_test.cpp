// The state solver at the places where humidity solvers fail: saturation,
// no vapour, the water/ice change, above 100 °C, 2 MPa, e ≥ P, inputs out of
// range and gases other than air. Each gives an answer, or NaN with a warning.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "moist_air/inverses.h"
#include "moist_air/names.h"
#include "moist_air/state.h"

namespace {

using moist_air::Gas;
using moist_air::Measure;
using moist_air::State;

constexpr double kAtm = 101325.0;

// What a row expects: warnings exactly, and which quantities exist.
struct EdgeCase {
  const char* name;
  moist_air::StateInput in;
  std::uint32_t warnings;
  bool dew_point, frost_point, wet_bulb, mixing_ratio;
};

constexpr EdgeCase kEdgeCases[] = {
    {"ordinary", {20.0, kAtm, Measure::RelativeHumidity, 50.0}, 0, true, false, true, true},
    {"saturated", {25.0, kAtm, Measure::RelativeHumidity, 100.0}, 0, true, false, true, true},
    {"dew point at t", {25.0, kAtm, Measure::DewPoint, 25.0}, 0, true, false, true, true},
    {"frost point at t", {-25.0, kAtm, Measure::FrostPoint, -25.0}, 0, true, true, true, true},
    {"0 °C", {0.0, kAtm, Measure::RelativeHumidity, 50.0}, 0, true, true, true, true},
    {"no vapour", {25.0, kAtm, Measure::RelativeHumidity, 0.0}, moist_air::kNoWaterVapour, false, false, true, true},
    {"wet bulb above 100 °C at 5 bar", {150.0, 5e5, Measure::RelativeHumidity, 50.0},
     moist_air::kTemperatureOutOfRange, true, false, true, true},
    {"2 MPa", {20.0, 2e6, Measure::RelativeHumidity, 50.0}, 0, true, false, true, true},
    {"above 2 MPa", {20.0, 5e6, Measure::RelativeHumidity, 50.0}, moist_air::kEnhancementFactorExtrapolated, true,
     false, true, true},
    {"e at or above P", {100.0, 5e4, Measure::RelativeHumidity, 100.0},
     moist_air::kVapourPressureAtOrAboveTotal | moist_air::kEnhancementFactorExtrapolated, false, false, false, false},
    {"P below e_w(t)", {90.0, 5e4, Measure::RelativeHumidity, 10.0}, moist_air::kEnhancementFactorExtrapolated, true,
     false, true, true},
    {"supersaturated", {20.0, kAtm, Measure::RelativeHumidity, 110.0},
     moist_air::kSupersaturated | moist_air::kWetBulbAboveTemperature, true, false, true, true},
    {"supersaturated over ice", {-20.0, kAtm, Measure::RelativeHumidityIce, 105.0},
     moist_air::kSupersaturated | moist_air::kWetBulbAboveTemperature, true, true, true, true},
    {"frost point asked above 0.01 °C", {20.0, kAtm, Measure::FrostPoint, 5.0}, moist_air::kTemperatureOutOfRange,
     true, false, true, true},
    {"rh-ice asked above 0.01 °C", {10.0, kAtm, Measure::RelativeHumidityIce, 50.0},
     moist_air::kTemperatureOutOfRange, true, false, true, true},
    {"frost point below -100 °C", {-20.0, kAtm, Measure::Ppmv, 1e-5},
     moist_air::kTemperatureOutOfRange, true, true, true, true},
    {"enthalpy below the dry air's", {20.0, kAtm, Measure::Enthalpy, 20.0}, moist_air::kEnthalpyOutOfRange, false,
     false, false, false},
    {"wet bulb below the dry air's", {20.0, kAtm, Measure::WetBulb, -10.0}, moist_air::kTemperatureOutOfRange, false,
     false, false, false},
    {"wet bulb for sf6", {20.0, kAtm, Measure::WetBulb, 15.0, Gas::Sf6}, moist_air::kNotAir, false, false, false,
     false},
    {"sf6 ppmv", {20.0, kAtm, Measure::Ppmv, 1000.0, Gas::Sf6}, moist_air::kNotAir, true, true, false, true},
    {"temperature not a number", {NAN, kAtm, Measure::RelativeHumidity, 50.0}, moist_air::kTemperatureOutOfRange,
     false, false, false, false},
    {"below absolute zero", {-300.0, kAtm, Measure::RelativeHumidity, 50.0}, moist_air::kTemperatureOutOfRange, false,
     false, false, false},
    {"zero pressure", {20.0, 0.0, Measure::RelativeHumidity, 50.0}, moist_air::kEnhancementFactorExtrapolated, false,
     false, false, false},
    {"infinite value", {20.0, kAtm, Measure::Ppmv, INFINITY}, moist_air::kVapourPressureAtOrAboveTotal, false, false,
     false, false},
    {"negative humidity", {20.0, kAtm, Measure::RelativeHumidity, -5.0}, moist_air::kNoWaterVapour, false, false,
     false, false},
};

TEST(Solve, EdgeCases) {
  for (const auto& c : kEdgeCases) {
    const State s = moist_air::Solve(c.in);
    EXPECT_EQ(s.warnings, c.warnings) << c.name;
    EXPECT_EQ(!std::isnan(s.dew_point), c.dew_point) << c.name << ": dew point " << s.dew_point;
    EXPECT_EQ(!std::isnan(s.frost_point), c.frost_point) << c.name << ": frost point " << s.frost_point;
    EXPECT_EQ(!std::isnan(s.wet_bulb), c.wet_bulb) << c.name << ": wet bulb " << s.wet_bulb;
    EXPECT_EQ(!std::isnan(s.mixing_ratio), c.mixing_ratio) << c.name << ": mixing ratio " << s.mixing_ratio;
    for (const auto& q : moist_air::kQuantities) EXPECT_FALSE(std::isinf(s.*q.member)) << c.name << ": " << q.key;
  }
}

// At saturation the dew point, the wet bulb and t coincide, and RH is 100 %.
TEST(Solve, SaturationIsAFixedPoint) {
  for (double t : {0.0, 0.01, 25.0, 99.0, 150.0}) {
    const double p = t > 90.0 ? 5e5 : kAtm;
    const State s = moist_air::Solve({t, p, Measure::DewPoint, t});
    EXPECT_NEAR(s.relative_humidity, 100.0, 1e-9) << t;
    EXPECT_NEAR(s.wet_bulb, t, 1e-6) << t;
  }
  // At 0 °C f over water changes sets with a small step; in compressed air
  // the dew point of saturated air lies at the step itself, and the search
  // must not stop half a bracket away from it. (At the atmosphere the lower
  // set's curve crosses 40 µK below 0 °C.)
  for (double p : {kAtm, 7e5, 2e6}) {
    const State s = moist_air::Solve({0.0, p, Measure::RelativeHumidity, 100.0});
    EXPECT_NEAR(s.dew_point, 0.0, 1e-4) << p;
  }
}

// Across 0 °C the wet bulb is the root of the water balance when it has one,
// else the ice balance's, and the balance the program chose holds there.
TEST(Solve, WetBulbAcrossZero) {
  const moist_air::Model model;
  for (double t = 0.0; t <= 11.0; t += 0.25)
    for (double rh : {1.0, 10.0, 20.0, 30.0, 40.0, 60.0}) {
      const State s = moist_air::Solve({t, kAtm, Measure::RelativeHumidity, rh});
      const double w = s.mixing_ratio / 1000.0;
      ASSERT_FALSE(std::isnan(s.wet_bulb)) << t << " °C " << rh << " %";
      EXPECT_LE(s.wet_bulb, t) << t << " °C " << rh << " %";
      if (s.wet_bulb == 0.0) continue;  // neither balance has a root
      // 1e-7 of W is a few µK of wet bulb.
      EXPECT_NEAR(moist_air::WetBulbMixingRatio(s.wet_bulb, t, kAtm, model), w, 1e-7 * w) << t << " °C " << rh << " %";
      // An ice root is taken only when the water balance has no root at or above 0 °C.
      if (s.wet_bulb < 0.0) {
        EXPECT_GT(moist_air::WetBulbMixingRatio(0.0, t, kAtm, model), w) << t << " °C " << rh;
      }
    }
}

// A gas's molar mass changes the mass-based quantities only.
TEST(Solve, GasChangesOnlyTheMassBasedQuantities) {
  const State air = moist_air::Solve({20.0, kAtm, Measure::Ppmv, 1000.0});
  for (const moist_air::GasInfo& g : moist_air::kGases) {
    const State s = moist_air::Solve({20.0, kAtm, Measure::Ppmv, 1000.0, g.gas});
    EXPECT_EQ(s.dew_point, air.dew_point) << g.name;
    EXPECT_EQ(s.relative_humidity, air.relative_humidity) << g.name;
    const double x = 1e-3;
    EXPECT_NEAR(s.mixing_ratio, 1000.0 * 18.015268 / g.molar_mass * x / (1 - x), 1e-12) << g.name;
    EXPECT_NEAR(s.ppmw_dry, 1000.0 * s.mixing_ratio, 1e-9) << g.name;
  }
}

}  // namespace
