// Every measure taken from a state gives that state back: over t −100…+100 °C,
// RH 0.1…100 % and P 0.05…2 MPa, the mole fraction within 1 ppm and every
// temperature within 0.1 mK. The wet bulb and the enthalpy are ill-conditioned
// in very dry air, so those two are judged on t* and h.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "moist_air/names.h"
#include "moist_air/state.h"

namespace {

using moist_air::Measure;
using moist_air::State;

constexpr double kTemperatures[] = {-100.0, -60.0, -30.0, -10.0, -0.001, 0.0, 0.005, 0.01, 10.0, 25.0, 50.0, 80.0, 100.0};
constexpr double kHumidities[] = {0.1, 1.0, 10.0, 50.0, 90.0, 100.0};
constexpr double kPressures[] = {5e4, 101325.0, 7e5, 2e6};
constexpr double kFractionTolerance = 1e-6;     // relative
constexpr double kTemperatureTolerance = 1e-4;  // K
constexpr double kEnthalpyTolerance = 1e-9;     // relative

bool IsTemperature(Measure m) {
  return m == Measure::DewPoint || m == Measure::FrostPoint || m == Measure::WetBulb;
}

TEST(RoundTrip, EveryMeasureOverTheGrid) {
  int checked = 0;
  for (double t : kTemperatures)
    for (double rh : kHumidities)
      for (double p : kPressures) {
        const State s = moist_air::Solve({t, p, Measure::RelativeHumidity, rh});
        if (!(s.mole_fraction < 1.0)) continue;  // no mixture at this pressure
        for (const moist_air::MeasureInfo& m : moist_air::kMeasures) {
          const double value = s.*m.member;
          if (std::isnan(value)) continue;
          const State back = moist_air::Solve({t, p, m.measure, value});
          const auto where = [&] {
            return ::testing::Message() << m.option << " = " << value << " at " << t << " °C, " << rh << " %, " << p
                                        << " Pa";
          };
          if (m.measure == Measure::WetBulb) {
            EXPECT_NEAR(back.wet_bulb, s.wet_bulb, kTemperatureTolerance) << where();
          } else if (m.measure == Measure::Enthalpy) {
            EXPECT_NEAR(back.enthalpy, s.enthalpy, kEnthalpyTolerance * std::fabs(s.enthalpy) + 1e-12) << where();
          } else {
            EXPECT_NEAR(back.mole_fraction, s.mole_fraction, kFractionTolerance * s.mole_fraction) << where();
            for (double State::*q : {&State::dew_point, &State::frost_point, &State::wet_bulb}) {
              if (std::isnan(s.*q)) continue;
              EXPECT_NEAR(back.*q, s.*q, kTemperatureTolerance) << where();
            }
          }
          if (IsTemperature(m.measure)) {
            EXPECT_NEAR(back.*m.member, value, kTemperatureTolerance) << where();
          }
          ++checked;
        }
      }
  EXPECT_GT(checked, 2000);
}

// The pressure dew point: the same gas compressed and let down again comes
// back to the same state, and compression raises the dew point.
TEST(RoundTrip, AtPressureAndBack) {
  for (double t : {-20.0, 5.0, 25.0, 60.0})
    for (double rh : {1.0, 40.0}) {
      const State s = moist_air::Solve({t, 101325.0, Measure::RelativeHumidity, rh});
      const State line = moist_air::AtPressure(s, 8e5);
      EXPECT_DOUBLE_EQ(line.mole_fraction, s.mole_fraction);
      EXPECT_GT(line.dew_point, s.dew_point);
      const State back = moist_air::AtPressure(line, 101325.0);
      EXPECT_NEAR(back.dew_point, s.dew_point, 1e-9);
      EXPECT_NEAR(back.relative_humidity, rh, 1e-9);
    }
}

}  // namespace
