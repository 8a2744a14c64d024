#include "values/float_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace values {
namespace {

using Limits = std::numeric_limits<double>;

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

}  // namespace
}  // namespace values
