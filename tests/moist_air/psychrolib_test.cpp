// Against the ASHRAE formulas as the psychrolib package implements them
// (reference/psychrolib_states.js wrote the table): at 101325 Pa with f = 1,
// wet bulb and dew point within 0.01 K, enthalpy and mixing ratio within
// 5e-4 relative. psychrolib takes RH over ice at and below 0.01 °C, and a
// frost point wherever the point lies at or below 0.01 °C.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "moist_air/constants.h"
#include "moist_air/model.h"
#include "reference_table.h"

namespace {

using moist_air::Measure;
using moist_air::State;

constexpr double kAtm = 101325.0;
constexpr double kTemperatureTolerance = 0.01;  // K
constexpr double kRelativeTolerance = 5e-4;
// Below −20 °C the two ice formulas part by more than 5e-4 in e_i (psychrolib's
// is on the 1968 temperature scale, ours on ITS-90): 1.2e-3 at −60 °C, which
// is under 0.005 K of frost point. The mixing ratio there is held to that.
constexpr double kColdBelow = -20.0;
constexpr double kColdMixingRatioTolerance = 1.5e-3;
// The enthalpy passes through 0 near −5 °C, where a relative figure means
// nothing: its tolerance is relative to at least 1 kJ/kg.
constexpr double kEnthalpyScale = 1.0;  // kJ/kg

struct Differences {
  double wet_bulb = 0, dew_point = 0, enthalpy = 0, mixing_ratio = 0;
};

TEST(PsychroLib, SameStatesWithoutTheEnhancementFactor) {
  const moist_air_test::Table table = moist_air_test::ReadReferenceTable("psychrolib_states.csv");
  const std::size_t t_col = table.Column("t_celsius"), rh_col = table.Column("rh_percent"),
                    w_col = table.Column("hum_ratio_kg_kg"), dew_col = table.Column("dew_point_celsius"),
                    wet_col = table.Column("wet_bulb_celsius"), h_col = table.Column("enthalpy_kj_kg");
  ASSERT_FALSE(table.rows.empty());
  Differences plain, moved;  // against psychrolib with f = 1; how far f moves each
  for (const auto& row : table.rows) {
    const double t = row[t_col], rh = row[rh_col];
    const Measure measure = t <= moist_air::kTriplePoint ? Measure::RelativeHumidityIce : Measure::RelativeHumidity;
    const State s = moist_air::SolveWith({t, kAtm, measure, rh}, moist_air::Model{false});
    const State f = moist_air::SolveWith({t, kAtm, measure, rh}, moist_air::Model{});
    const bool frost = row[dew_col] <= moist_air::kTriplePoint;
    const auto point = [frost](const State& x) { return frost ? x.frost_point : x.dew_point; };
    const ::testing::Message where = ::testing::Message() << t << " °C, " << rh << " %";

    EXPECT_NEAR(s.wet_bulb, row[wet_col], kTemperatureTolerance) << where;
    EXPECT_NEAR(point(s), row[dew_col], kTemperatureTolerance) << where;
    EXPECT_NEAR(s.enthalpy, row[h_col], kRelativeTolerance * std::max(std::fabs(row[h_col]), kEnthalpyScale)) << where;
    const double w_tolerance = t < kColdBelow ? kColdMixingRatioTolerance : kRelativeTolerance;
    EXPECT_NEAR(s.mixing_ratio / 1000.0, row[w_col], w_tolerance * row[w_col]) << where;

    plain.wet_bulb = std::max(plain.wet_bulb, std::fabs(s.wet_bulb - row[wet_col]));
    plain.dew_point = std::max(plain.dew_point, std::fabs(point(s) - row[dew_col]));
    plain.enthalpy = std::max(plain.enthalpy, std::fabs(s.enthalpy - row[h_col]) / std::max(std::fabs(row[h_col]), kEnthalpyScale));
    plain.mixing_ratio = std::max(plain.mixing_ratio, std::fabs(s.mixing_ratio / 1000.0 / row[w_col] - 1.0));
    moved.wet_bulb = std::max(moved.wet_bulb, std::fabs(f.wet_bulb - s.wet_bulb));
    moved.dew_point = std::max(moved.dew_point, std::fabs(point(f) - point(s)));
    moved.enthalpy = std::max(moved.enthalpy, std::fabs(f.enthalpy - s.enthalpy) / std::max(std::fabs(s.enthalpy), kEnthalpyScale));
    moved.mixing_ratio = std::max(moved.mixing_ratio, std::fabs(f.mixing_ratio / s.mixing_ratio - 1.0));
  }
  std::cout << "largest difference from psychrolib with f = 1: wet bulb " << plain.wet_bulb << " K, dew point "
            << plain.dew_point << " K, enthalpy " << plain.enthalpy << ", mixing ratio " << plain.mixing_ratio
            << " (relative)\nlargest move by f: wet bulb " << moved.wet_bulb << " K, dew point " << moved.dew_point
            << " K, enthalpy " << moved.enthalpy << ", mixing ratio " << moved.mixing_ratio << " (relative)\n";
}

}  // namespace
