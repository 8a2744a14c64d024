/*
 * Tests Power, NaturalLog and the indefinite NaN. It covers the results and signs of special
 * cases, checks that Power(10, y) is within one unit in the last place, and checks that invalid
 * inputs give the negative quiet NaN that IsIndefiniteNan recognises.
 */
#include "values/math_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace values {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct PowerCase {
  const char* name;
  double x, y, result;
};

// -0 raised to a negative odd power keeps its sign and gives -inf. An infinite exponent sends |x|
// > 1 and |x| < 1 to opposite limits, 0 and inf, depending on the exponent's sign.
const PowerCase kPowerCases[] = {
    {"ten squared", 10, 2, 100},
    {"ten to -1", 10, -1, 0.1},
    {"negative base odd", -2, 3, -8},
    {"negative base even", -2, 2, 4},
    {"zero to zero", 0, 0, 1},
    {"minus zero to zero", -0.0, 0, 1},
    {"zero to positive", 0, 3, 0},
    {"zero to negative", 0, -1, kInf},
    {"minus zero to odd negative", -0.0, -1, -kInf},
    {"minus zero to even negative", -0.0, -2, kInf},
    {"overflow", 10, 400, kInf},
    {"underflow", 10, -400, 0},
    {"big base to +inf", 2, kInf, kInf},
    {"big base to -inf", -2, -kInf, 0},
    {"small base to +inf", 0.5, kInf, 0},
    {"small base to -inf", -0.5, -kInf, kInf},
    {"zero to +inf", 0, kInf, 0},
    {"zero to -inf", 0, -kInf, kInf},
    {"infinite base", kInf, 2, kInf},
};

TEST(Power, Table) {
  for (const auto& c : kPowerCases) {
    const double r = Power(c.x, c.y);
    EXPECT_EQ(r, c.result) << c.name;
    EXPECT_EQ(std::signbit(r), std::signbit(c.result)) << c.name;
  }
  EXPECT_TRUE(std::signbit(Power(-0.0, 3)));
}

// std::pow returns 1 for pow(1, ±inf), pow(-1, ±inf), pow(1, NaN) and pow(NaN, 0), but Power gives
// a NaN for all of these.
TEST(Power, InvalidGivesTheIndefiniteNan) {
  EXPECT_TRUE(IsIndefiniteNan(Power(-8, 1.0 / 3.0)));
  EXPECT_TRUE(IsIndefiniteNan(Power(1, kInf)));
  EXPECT_TRUE(IsIndefiniteNan(Power(-1, -kInf)));
  EXPECT_TRUE(std::isnan(Power(2, std::nan(""))));
  EXPECT_TRUE(std::isnan(Power(1, std::nan(""))));
  EXPECT_TRUE(std::isnan(Power(std::nan(""), 0)));
}

// y steps by 0.37 from -300 to 300. The reference is the long double pow, and the allowed error is
// the gap between r and the next double upward.
TEST(Power, WithinOneUlp) {
  for (double y = -300; y <= 300; y += 0.37) {
    const long double exact = std::pow(10.0L, static_cast<long double>(y));
    const double r = Power(10, y);
    EXPECT_LE(std::fabs(static_cast<long double>(r) - exact),
              static_cast<long double>(std::nextafter(r, kInf) - r))
        << y;
  }
}

TEST(NaturalLog, Table) {
  EXPECT_EQ(NaturalLog(1), 0.0);
  EXPECT_EQ(NaturalLog(0), -kInf);
  EXPECT_EQ(NaturalLog(-0.0), -kInf);
  EXPECT_TRUE(IsIndefiniteNan(NaturalLog(-1)));
  EXPECT_TRUE(IsIndefiniteNan(NaturalLog(-kInf)));
  EXPECT_EQ(NaturalLog(kInf), kInf);
  EXPECT_TRUE(std::isnan(NaturalLog(std::nan(""))));
  EXPECT_DOUBLE_EQ(NaturalLog(std::exp(1.0)), 1.0);
  EXPECT_EQ(NaturalLog(2), 0.6931471805599453);
}

TEST(IndefiniteNan, IsTheNegativeDefaultQuietNan) {
  const double v = IndefiniteNan();
  EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(std::signbit(v));
  EXPECT_FALSE(IsIndefiniteNan(std::numeric_limits<double>::quiet_NaN()));
}

// volatile keeps the compiler from folding these operations at build time, so the NaN being
// checked comes from the operations run at run time.
TEST(IndefiniteNan, IsWhatInvalidOperationsProduce) {
  volatile double zero = 0.0, inf = kInf, minusOne = -1.0;
  EXPECT_TRUE(IsIndefiniteNan(zero / zero));
  EXPECT_TRUE(IsIndefiniteNan(inf - inf));
  EXPECT_TRUE(IsIndefiniteNan(-inf / inf));
  EXPECT_TRUE(IsIndefiniteNan(std::sqrt(minusOne)));
}

}  // namespace
}  // namespace values
