/*
 * Tests the decimal conversions of doubles: ShortestDecimal's shortest round-trip digits,
 * SeventeenDigits' fixed 17-digit form, ReadDecimal's correctly rounded reading of a byte range,
 * and ShortestText's choice between plain and scientific text. ShortestText is also compared with
 * std::to_chars over 200000 values.
 */
#include "values/float_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <limits>
#include <string>

namespace values {
namespace {

using Limits = std::numeric_limits<double>;

// In each row the value equals significand × 10^exponent; for example 1500 is 15 × 10^2. seventeen
// holds the digits and then the power of the first digit, so 1500 gives 15000000000000000 with 3.
// The smallest subnormal shortens to 5e-324, yet its 17 digits read 4.9406564584124654e-324.
struct WriteCase {
  const char* name;
  double value;
  std::uint64_t significand;  // shortest digits
  int exponent;
  const char* seventeen;      // 17 correctly rounded digits, then the exponent of the first
};

const WriteCase kWriteCases[] = {
    {"one", 1.0, 1, 0, "10000000000000000e0"},
    {"one tenth is not exact", 0.1, 1, -1, "10000000000000001e-1"},
    {"trailing zeros dropped", 1500.0, 15, 2, "15000000000000000e3"},
    {"largest double", Limits::max(), 17976931348623157, 292, "17976931348623157e308"},
    {"smallest normal", Limits::min(), 22250738585072014, -324, "22250738585072014e-308"},
    {"smallest subnormal", Limits::denorm_min(), 5, -324, "49406564584124654e-324"},
    {"2^53 + 2", 9007199254740994.0, 9007199254740994, 0, "90071992547409940e15"},
    {"a 17-digit shortest", 0.30000000000000004, 30000000000000004, -17, "30000000000000004e-1"},
};

TEST(FloatDecimal, ShortestAndSeventeenDigits) {
  for (const auto& c : kWriteCases) {
    const Decimal d = ShortestDecimal(c.value);
    EXPECT_EQ(d.significand, c.significand) << c.name;
    EXPECT_EQ(d.exponent, c.exponent) << c.name;
    // The buffer holds exactly kSeventeenDigits chars and is read with an explicit length, not as
    // a terminated string.
    char digits[kSeventeenDigits];
    const int exponent = SeventeenDigits(c.value, digits);
    EXPECT_EQ(std::string(digits, kSeventeenDigits) + "e" + std::to_string(exponent), c.seventeen) << c.name;
  }
}

struct ReadCase {
  const char* name;
  const char* text;
  double value;
};

// ReadDecimal rounds ties to even. 2^53 + 1 lies halfway between 2^53 and 2^53 + 2 and goes down,
// while any later non-zero digit tips it up. Values past the largest double read as infinity, and
// values below half the smallest subnormal read as 0.
const ReadCase kReadCases[] = {
    {"plain", "12.5", 12.5},
    {"point first", ".5", 0.5},
    {"point last", "3.", 3.0},
    {"exponent", "25e-1", 2.5},
    {"2^53 + 1 ties to even", "9007199254740993", 9007199254740992.0},
    {"just above the tie rounds up", "9007199254740993.0000000000000000001", 9007199254740994.0},
    {"many digits", "0.1000000000000000000000000000000000000001", 0.1},
    {"largest double", "1.7976931348623157e308", Limits::max()},
    {"past the largest is infinite", "1.8e308", Limits::infinity()},
    {"huge exponent is infinite", "1e5200", Limits::infinity()},
    {"smallest subnormal", "4.9406564584124654e-324", Limits::denorm_min()},
    {"below half the smallest subnormal is 0", "2e-324", 0.0},
    {"tiny exponent is 0", "1e-5200", 0.0},
};

TEST(FloatDecimal, ReadDecimal) {
  for (const auto& c : kReadCases) {
    const std::string text = c.text;
    EXPECT_EQ(ReadDecimal(text.data(), text.data() + text.size()), c.value) << c.name;
  }
}

// ShortestText writes into a buffer of kShortestTextSize chars and returns how many it wrote,
// which sets the length of the copy.
std::string Shortest(double value) {
  char buffer[kShortestTextSize];
  return std::string(buffer, ShortestText(value, buffer));
}

// The texts the command line's JSON prints, including where plain and
// scientific are equally long (plain wins) or one character apart.
TEST(FloatDecimal, ShortestTextTable) {
  // Ties go to the plain form: 0.00012 and 1.2e-04 both have seven chars, and 10000 and 1e+04 both
  // have five. One char less wins, so 0.0001 becomes 1e-04 and 100000 becomes 1e+05. The exponent
  // always has at least two digits.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"}, {-0.0, "-0"}, {1.0, "1"}, {-2.5, "-2.5"}, {0.1, "0.1"}, {0.001, "0.001"},
      {0.0001, "1e-04"}, {0.00012, "0.00012"}, {0.000123, "0.000123"}, {1e-5, "1e-05"},
      {1.5e-7, "1.5e-07"}, {1500.0, "1500"}, {1e15, "1e+15"}, {10000.0, "10000"}, {100000.0, "1e+05"}, {1000000.0, "1e+06"},
      {1.2e6, "1200000"}, {-555761094667125376.0, "-555761094667125376"}, {123456789012345680.0, "123456789012345680"}, {1e21, "1e+21"}, {1e100, "1e+100"},
      {Limits::max(), "1.7976931348623157e+308"}, {Limits::denorm_min(), "5e-324"},
      {0.30000000000000004, "0.30000000000000004"}, {101325.0, "101325"}, {-40.0, "-40"},
      {Limits::infinity(), "inf"}, {-Limits::infinity(), "-inf"}, {Limits::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shortest(c.value), c.text) << c.text;
}

// The same texts as the standard library's shortest <charconv> (where it has
// one: the native build) for doubles of every exponent and for the decimal
// magnitudes where the plain and scientific forms trade places.
TEST(FloatDecimal, ShortestTextAsCharconv) {
  // A fixed seed gives the same values on every run. For even i the value is a random bit pattern,
  // and infinities and NaNs are skipped. For odd i the value is 10^u, with u in [-12, 24), rounded
  // to three decimals; it is positive when i % 4 is 1 and negative when it is 3.
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> decade(-12.0, 24.0);
  for (int i = 0; i < 200000; ++i) {
    double value;
    if (i % 2 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else {
      // Short significands (as a measurement reads) at every magnitude.
      value = std::round(std::pow(10.0, decade(random)) * 1000.0) / 1000.0 * (i % 4 == 1 ? 1 : -1);
    }
    char wanted[64];
    // to_chars with no format or precision gives the shortest text that reads back to the same
    // double, and 64 chars hold any double.
    const auto end = std::to_chars(wanted, wanted + sizeof wanted, value).ptr;
    ASSERT_EQ(Shortest(value), std::string(wanted, end)) << "bits of " << value;
  }
}

}  // namespace
}  // namespace values
