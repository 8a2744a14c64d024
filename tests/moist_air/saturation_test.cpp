// Saturation over water and ice and the enhancement factor: the published
// fixed points, and the dew and frost points against an independent
// reference written from the IAPWS releases (reference/iapws_saturation.py).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "moist_air/constants.h"
#include "moist_air/inverses.h"
#include "moist_air/saturation.h"
#include "moist_air/state.h"
#include "reference_table.h"

namespace {

using moist_air::Phase;

struct PressureCase {
  const char* name;
  Phase phase;
  double t;         // °C
  double expected;  // Pa
  double tolerance; // Pa
};

// Hardy (1998) reproduces Wexler's formulations on ITS-90: the triple point
// pressure 611.657 Pa (Guildner, Johnson and Jones 1976) from both sides, and
// 101.418 kPa at 100 °C (ITS-90), to the digits published.
constexpr PressureCase kPressureCases[] = {
    {"water at the triple point", Phase::Water, 0.01, 611.657, 0.0005},
    {"ice at the triple point", Phase::Ice, 0.01, 611.657, 0.0005},
    {"water at 100 °C", Phase::Water, 100.0, 101418.0, 0.5},
    {"water at 0 °C", Phase::Water, 0.0, 611.213, 0.0005},
};

TEST(Saturation, PublishedValues) {
  for (const auto& c : kPressureCases)
    EXPECT_NEAR(moist_air::SaturationPressure(c.phase, c.t), c.expected, c.tolerance) << c.name;
}

TEST(Saturation, BoilingPointOfTheStandardAtmosphereOnIts90) {
  EXPECT_NEAR(moist_air::BoilingPoint(101325.0), 99.974, 0.0005);
  EXPECT_TRUE(std::isnan(moist_air::BoilingPoint(0.0)));
  EXPECT_TRUE(std::isnan(moist_air::BoilingPoint(-1.0)));
}

// Greenspan's form gives exactly 1 where the total pressure is the pure
// vapour's own, and grows with the pressure of the air from 1 atm up (below
// −50 °C the fitted α is negative, so f dips under 1 at low pressures).
TEST(EnhancementFactor, OneAtThePureVapourAndRisingWithPressure) {
  for (double t : {-80.0, -30.0, 0.0, 20.0, 60.0}) {
    for (Phase phase : {Phase::Water, Phase::Ice}) {
      if (phase == Phase::Ice && t > 0.0) continue;
      const double es = moist_air::SaturationPressure(phase, t);
      EXPECT_NEAR(moist_air::EnhancementFactor(phase, t, es), 1.0, 1e-15) << t;
      double last = 1.0;
      for (double p : {101325.0, 7e5, 2e6}) {
        if (p <= es) continue;
        const double f = moist_air::EnhancementFactor(phase, t, p);
        EXPECT_GT(f, last) << t << " °C, " << p << " Pa";
        last = f;
      }
    }
  }
}

// Leaving f out moves a dew point by +0.05 K at 1 atm and +0.5 K at 11 bar:
// the error the enhancement factor exists to remove.
TEST(EnhancementFactor, DewPointShiftItCorrects) {
  struct Row { double p, shift, tolerance; };
  for (const Row r : {Row{101325.0, 0.055, 0.01}, Row{11e5, 0.5, 0.05}}) {
    const double e = moist_air::SaturationInGas(Phase::Water, 10.0, r.p, {});
    const double without = moist_air::DewPoint(e, r.p, moist_air::Model{false});
    EXPECT_NEAR(without - 10.0, r.shift, r.tolerance) << r.p;
  }
}

// The dew point (or frost point) of the vapour pressure f·e_ref(t) that the
// reference gives at t, at total pressure p; the factor f is the program's
// own on both sides, so the difference is that of the saturation curves.
double InverseOfReference(Phase phase, double t, double e_reference, double p) {
  const double e = moist_air::EnhancementFactor(phase, t, p) * e_reference;
  if (!(e < p)) return std::nan("");
  const moist_air::State s = moist_air::FromMoleFraction(t, p, e / p);
  return phase == Phase::Water ? s.dew_point : s.frost_point;
}

constexpr double kPressures[] = {5e4, 101325.0, 7e5, 2e6};
constexpr double kReferenceTolerance = 0.02;      // K
constexpr double kSupercooledCheckedDownTo = -30.0;  // °C

TEST(Saturation, AgainstIapws) {
  const moist_air_test::Table table = moist_air_test::ReadReferenceTable("iapws_saturation.csv");
  const std::size_t t_col = table.Column("t_celsius"), water = table.Column("water_pa"), ice = table.Column("ice_pa");
  double max_water = 0, max_supercooled = 0, max_supercooled_below = 0, max_ice = 0;
  for (const auto& row : table.rows) {
    const double t = row[t_col];
    for (double p : kPressures) {
      const double td = InverseOfReference(Phase::Water, t, row[water], p);
      if (!std::isnan(td)) {
        const double d = std::fabs(td - t);
        if (t >= moist_air::kTriplePoint) {
          EXPECT_LE(d, kReferenceTolerance) << "dew point " << t << " °C at " << p << " Pa";
          max_water = std::max(max_water, d);
        } else if (t >= kSupercooledCheckedDownTo) {
          EXPECT_LE(d, kReferenceTolerance) << "supercooled dew point " << t << " °C at " << p << " Pa";
          max_supercooled = std::max(max_supercooled, d);
        } else {
          max_supercooled_below = std::max(max_supercooled_below, d);
        }
      }
      if (std::isnan(row[ice])) continue;
      const double tf = InverseOfReference(Phase::Ice, t, row[ice], p);
      ASSERT_FALSE(std::isnan(tf)) << t;
      EXPECT_LE(std::fabs(tf - t), kReferenceTolerance) << "frost point " << t << " °C at " << p << " Pa";
      max_ice = std::max(max_ice, std::fabs(tf - t));
    }
  }
  std::cout << "largest difference, K: dew point at or above 0.01 °C " << max_water << ", supercooled to -30 °C "
            << max_supercooled << ", supercooled below -30 °C " << max_supercooled_below << ", frost point "
            << max_ice << "\n";
  RecordProperty("max_dew_point_k", std::to_string(max_water));
  RecordProperty("max_supercooled_k", std::to_string(max_supercooled));
  RecordProperty("max_supercooled_below_k", std::to_string(max_supercooled_below));
  RecordProperty("max_frost_point_k", std::to_string(max_ice));
}

}  // namespace
