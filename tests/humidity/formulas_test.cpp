/*
 * Compares the humidity formulas with rounded reference tables, both numerically within half a
 * unit of the last given digit and as the text FormatNumber writes, so a value near a rounding
 * edge must also round the same way. Further tests check where saturationPressure switches from
 * the ice form to the water form, which goes through the tolerant comparisons. They also check
 * results at the domain edges, where NaN or infinity comes out unclamped, and that each backward
 * conversion to vapour pressure inverts its forward quantity.
 */
#include "humidity/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "values/format_number.h"
#include "values/owned_text.h"

namespace humidity {
namespace {

// The value rounded to `decimals` places as FormatNumber writes it: the
// reference tables are rounded values, so the rounded texts must agree.
std::string Rounded(double v, int decimals) {
  return std::string(values::OwnedText(values::FormatNumber(v, decimals, false)).view());
}

// Reference pressures are given to 3 decimals: tolerance half a unit there.
constexpr double kPressureTolerance = 0.0005;
// Reference temperatures are given to 4 decimals.
constexpr double kTemperatureTolerance = 0.00005;

// Temperature in °C, the water and ice forms, and what saturationPressure chooses: the ice value
// at and below 0 °C, the water value from 0.01 °C up.
struct ForwardRow {
  double t, water, ice, chosen;
};

const ForwardRow kForwardRows[] = {
    {-40, 18.450, 12.865, 12.865},         {-10, 286.047, 260.099, 260.099},
    {0, 611.459, 611.856, 611.856},        {0.01, 611.904, 612.360, 611.904},
    {10, 1229.181, 1354.935, 1229.181},    {20, 2340.417, 2842.058, 2340.417},
    {100, 102266.283, 255041.692, 102266.283},
};

TEST(SaturationPressure, ReferenceValues) {
  for (const auto& r : kForwardRows) {
    EXPECT_NEAR(saturationPressureWater(r.t), r.water, kPressureTolerance) << r.t;
    EXPECT_NEAR(saturationPressureIce(r.t), r.ice, kPressureTolerance) << r.t;
    // The text checks below are stricter than the near checks: a value within tolerance that
    // rounds to a different last digit still fails.
    EXPECT_NEAR(saturationPressure(r.t), r.chosen, kPressureTolerance) << r.t;
    EXPECT_EQ(Rounded(saturationPressureWater(r.t), 3), Rounded(r.water, 3)) << r.t;
    EXPECT_EQ(Rounded(saturationPressureIce(r.t), 3), Rounded(r.ice, 3)) << r.t;
    EXPECT_EQ(Rounded(saturationPressure(r.t), 3), Rounded(r.chosen, 3)) << r.t;
  }
}

TEST(SaturationPressure, SwitchUsesTheTolerance) {
  // 1e-7 is not above 0 under realGreater's tolerance and takes the ice form (611.856); 2e-7 is
  // above it and takes the water form (611.459).
  EXPECT_NEAR(saturationPressure(1e-7), 611.856, kPressureTolerance);  // not above 0 °C
  EXPECT_NEAR(saturationPressure(2e-7), 611.459, kPressureTolerance);
  // At absolute zero the ice form is exactly 0, and saturationPressure picks that form there.
  EXPECT_EQ(saturationPressureIce(-KelvinOffset), 0.0);  // T = 0: 10^-inf
  EXPECT_EQ(saturationPressure(-KelvinOffset), 0.0);
}

struct BackwardRow {
  // Vapour pressure in Pa, the Magnus dew point and the frost point over ice, both in °C to four
  // decimals.
  double e, magnus, frost;
};

const BackwardRow kBackwardRows[] = {
    {100, -20.3340, -20.3422},   {300, -8.3726, -8.3828},     {611.213, 0.0003, -0.0128},
    {611.214, 0.0021, -0.0127},  {1000, 6.9903, 6.0940},      {2340.417, 20.0562, 17.3107},
};

TEST(DewPoint, ReferenceValues) {
  for (const auto& r : kBackwardRows) {
    EXPECT_NEAR(dewPointMagnus(r.e), r.magnus, kTemperatureTolerance) << r.e;
    EXPECT_NEAR(frostPointIce(r.e), r.frost, kTemperatureTolerance) << r.e;
    EXPECT_EQ(Rounded(dewPointMagnus(r.e), 4), Rounded(r.magnus, 4)) << r.e;
    EXPECT_EQ(Rounded(frostPointIce(r.e), 4), Rounded(r.frost, 4)) << r.e;
  }
}

TEST(DewPoint, NotTheInverseOfTheSaturationPressure) {
  // Magnus is a different formula from the water form of saturationPressure, so the round trip
  // from 10 °C lands at 10.0403; this is the 10.00 against 10.04 seen in the shown dew point
  // texts.
  EXPECT_NEAR(dewPointMagnus(saturationPressure(10)), 10.0403, kTemperatureTolerance);
}

TEST(DewPoint, FrostPointIsTheExactInverseOfTheIceForm) {
  // Across -60 to 0 °C the frost point undoes the ice form to 1e-9.
  for (double t : {-60.0, -20.0, -1.0, 0.0}) EXPECT_NEAR(frostPointIce(saturationPressureIce(t)), t, 1e-9);
}

TEST(DewPoint, OutOfDomain) {
  EXPECT_TRUE(std::isnan(dewPointMagnus(0)));
  // "-1.#IND" is the text FormatNumber writes for this NaN.
  EXPECT_EQ(Rounded(dewPointMagnus(0), 2), "-1.#IND");  // -inf / inf, an invalid operation
  EXPECT_TRUE(std::isnan(dewPointMagnus(-5)));
  // frostPointIce(0) gives exactly absolute zero, the mirror of
  // saturationPressureIce(-KelvinOffset) == 0.
  EXPECT_EQ(frostPointIce(0), -KelvinOffset);
  EXPECT_TRUE(std::isnan(frostPointIce(-1)));
}

TEST(Tolerance, Comparisons) {
  // realGreater and realAtMost are complements with a tolerance between 1e-7 and 2e-7; realEqual
  // accepts 5e-8 but not 2e-7.
  EXPECT_FALSE(realGreater(1e-7, 0));
  EXPECT_TRUE(realGreater(2e-7, 0));
  EXPECT_TRUE(realAtMost(1e-7, 0));
  EXPECT_FALSE(realAtMost(2e-7, 0));
  EXPECT_TRUE(realEqual(1.00000005, 1));
  EXPECT_FALSE(realEqual(1.0000002, 1));
}

// With e of a 10 °C dew point, t = 20 °C and e_s at 20 °C, rounded as shown.
TEST(Quantities, ForwardReference) {
  // e is the water-form pressure at 10 °C and es the one at 20 °C, both from kForwardRows.
  const double e = 1229.181, t = 20, es = 2340.417;
  // 1229.181 / 2340.417 × 100 gives 52.5197 %.
  EXPECT_NEAR(relativeHumidity(e, es), 52.5197, 0.00005);
  EXPECT_NEAR(volumeRatio(e, StandardPressure), 12280.0, 0.05);
  EXPECT_NEAR(absoluteHumidity(e, t), 9.105, 0.0005);
  // The mg/m3 form is 1000 times the g/m3 form: 9.105 becomes 9105.3.
  EXPECT_NEAR(absoluteHumidityMg(e, t), 9105.3, 0.05);
  EXPECT_NEAR(mixingRatio(e), 7.6382, 0.00005);
}

TEST(Quantities, BackwardInvertsForward) {
  // 10 g/m3 at 25 °C gives e = 1372.983 Pa, which absoluteHumidity turns back into 10, and 10000
  // mg/m3 gives the same e.
  const double e = vapourPressureFromAbsoluteHumidity(10, 25);
  EXPECT_NEAR(e, 1372.983, kPressureTolerance);
  EXPECT_NEAR(absoluteHumidity(e, 25), 10.0, 1e-12);
  EXPECT_NEAR(vapourPressureFromAbsoluteHumidityMg(10000, 25), e, 1e-9);

  // 1000 ppm gives 101.224 Pa, whose mixing ratio is 0.6220 and whose volume ratio returns 1000.
  const double ev = vapourPressureFromVolumeRatio(1000);
  EXPECT_NEAR(ev, 101.224, kPressureTolerance);
  EXPECT_NEAR(mixingRatio(ev), 0.6220, 0.00005);
  EXPECT_NEAR(volumeRatio(ev, StandardPressure), 1000, 1e-9);

  EXPECT_NEAR(mixingRatio(vapourPressureFromMixingRatio(7.5)), 7.5, 1e-12);
  EXPECT_NEAR(vapourPressureFromRelativeHumidity(50, 20), 0.5 * saturationPressure(20), 1e-9);
  // The vapour pressure of a dew point is exactly saturationPressure there, so at 1e-7 °C, not
  // above 0, it is the ice form.
  EXPECT_EQ(vapourPressureFromDewPoint(10), saturationPressure(10));
  EXPECT_EQ(vapourPressureFromDewPoint(1e-7), saturationPressureIce(1e-7));
}

TEST(Quantities, NothingIsLimited) {
  // No result is clamped: RH may pass 100, and each input below puts a formula's denominator at
  // zero, so infinity comes out.
  EXPECT_GT(relativeHumidity(3000, 2340.417), 100.0);
  EXPECT_TRUE(std::isinf(volumeRatio(StandardPressure, StandardPressure)));
  EXPECT_TRUE(std::isinf(vapourPressureFromVolumeRatio(-1000000)));
  EXPECT_TRUE(std::isinf(vapourPressureFromMixingRatio(-622)));
  EXPECT_TRUE(std::isinf(absoluteHumidity(1000, -KelvinOffset)));
}

}  // namespace
}  // namespace humidity
