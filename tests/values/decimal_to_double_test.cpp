#include "values/decimal_to_double.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace values {
namespace {

// The library's reading of digits × 10^power, the reference for every row.
double Library(std::uint64_t digits, long power) {
  const std::string text = std::to_string(digits) + "e" + std::to_string(power);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct DecimalCase {
  const char* name;
  std::uint64_t digits;
  long power;
  bool exact;  // false: refused, the text goes to the library
};

constexpr std::uint64_t k2To53 = std::uint64_t{1} << 53;

const DecimalCase kDecimalCases[] = {
    {"small integer", 125, -1, true},
    {"one tenth", 1, -1, true},
    {"largest integer of the fast path", k2To53, 22, true},
    {"largest power of the fast path", 3, 22, true},
    {"smallest power of the fast path", 3, -22, true},
    {"integer past 2^53 takes the wide path", k2To53 + 1, 0, true},
    {"2^53 + 3 ties up to even", k2To53 + 3, 0, true},
    {"power 23 takes the wide path", 1, 23, true},
    {"largest wide power", 18446744073709551615u, 27, true},
    {"smallest wide power", 1, -27, true},
    {"nineteen nines divided", 9999999999999999999u, -27, true},
    {"quotient with a remainder", 7, -25, true},
    {"zero at any power", 0, 100000, true},
    {"power 28 refused", 1, 28, false},
    {"power -28 refused", 1, -28, false},
};

TEST(DecimalToDouble, MatchesTheLibraryOrRefuses) {
  for (const DecimalCase& c : kDecimalCases) {
    double value = -1.0;
    const bool exact = DecimalToDouble(c.digits, c.power, value);
    EXPECT_EQ(exact, c.exact) << c.name;
    if (exact)
      EXPECT_EQ(value, Library(c.digits, c.power)) << c.name;
    else
      EXPECT_EQ(value, -1.0) << c.name << ": left alone";
  }
}

// Every power the wide path takes, for digits that fill the 64 bits and for
// a short odd one: a wrong power of five or a lost remainder shows here.
TEST(DecimalToDouble, WidePathAtEveryPower) {
  for (long power = -27; power <= 27; ++power) {
    for (std::uint64_t digits : {std::uint64_t{18446744073709551557u}, k2To53 + 1, std::uint64_t{3}}) {
      double value = 0;
      ASSERT_TRUE(DecimalToDouble(digits, power, value)) << power;
      EXPECT_EQ(value, Library(digits, power)) << digits << "e" << power;
    }
  }
}

}  // namespace
}  // namespace values
