/*
 * Tests FormatNumber's texts: an optional count of decimals with rounding half away from zero,
 * thousands grouping, an exponent form and texts for non-finite values. RoundToDecimals, which
 * rounds without making text, is tested too. The Format helper wraps each result in OwnedText and
 * copies it into a std::string for comparison.
 */
#include "values/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "values/math_commands.h"
#include "values/owned_text.h"

namespace values {
namespace {

constexpr std::optional<std::int32_t> kOmitted = std::nullopt;

std::string Format(double v, std::optional<std::int32_t> decimals, bool thousands = false) {
  OwnedText text(FormatNumber(v, decimals, thousands));
  EXPECT_NE(text.get(), nullptr) << "FormatNumber never yields an empty text";
  return std::string(text.view());
}

struct FormatCase {
  const char* name;
  double value;
  std::optional<std::int32_t> decimals;
  bool thousands;
  const char* text;
};

// With the count omitted, at most 13 significant digits are kept (one third gives thirteen 3s).
// The exponent form, with a three-digit exponent, takes over from 1e13 up and below 1e-4. Rounding
// follows the decimal digits rather than the stored binary value: 1.005 is stored just below
// 1.005, yet it gives 1.01. A negative count rounds to tens or hundreds. A carry can reach 1e13,
// as 9999999999999.7 does, and that switches the text to the exponent form. Grouping and zero fill
// apply only to the fixed form, and -0.001 with 2 decimals prints without its minus sign.
const FormatCase kFormatCases[] = {
    {"no rounding", 1234.5678, kOmitted, false, "1234.5678"},
    {"0 decimals", 1234.5678, 0, false, "1235"},
    {"1 decimal", 1234.5678, 1, false, "1234.6"},
    {"2 decimals", 1234.5678, 2, false, "1234.57"},
    {"3 decimals", 1234.5678, 3, false, "1234.568"},
    {"4 decimals", 1234.5678, 4, false, "1234.5678"},
    {"zero fill", 1234.5678, 5, false, "1234.56780"},
    {"negative decimals", 1234.5678, -2, false, "1200"},
    {"tens", 1234.5678, -1, false, "1230"},
    {"grouped", 1234.5678, 2, true, "1,234.57"},
    {"half away up", 2.5, 0, false, "3"},
    {"half away down", -2.5, 0, false, "-3"},
    {"half of one", 0.5, 0, false, "1"},
    {"minus half", -0.5, 0, false, "-1"},
    {"0.125", 0.125, 2, false, "0.13"},
    {"stored below half", 1.005, 2, false, "1.01"},
    {"2.675", 2.675, 2, false, "2.68"},
    {"fill after point", 2.5, 2, false, "2.50"},
    {"fill adds point", 100, 1, false, "100.0"},
    {"zero filled", 0, 3, false, "0.000"},
    {"negative zero after rounding", -0.001, 2, false, "0.00"},
    {"negative zero plain", -0.0, kOmitted, false, "0"},
    {"15 to tens", 15, -1, false, "20"},
    {"one third", 1.0 / 3.0, kOmitted, false, "0.3333333333333"},
    {"13 digits then fill", 987654321098.76, 2, false, "987654321098.80"},
    {"grouped millions", 1234567.891, 2, true, "1,234,567.89"},
    {"grouped negative", -1234567.891, 2, true, "-1,234,567.89"},
    {"no comma after minus", -123456, kOmitted, true, "-123,456"},
    {"three digits", 123, 0, true, "123"},
    {"grouped 13 digits", 1234567890123, kOmitted, true, "1,234,567,890,123"},
    {"thousands off", 1234567.891, 2, false, "1234567.89"},
    {"exponent form", 12345678901234, kOmitted, false, "1.234567890123e+013"},
    {"small exponent", 0.00001, kOmitted, false, "1e-005"},
    {"small exponent 2.5", 2.5e-7, kOmitted, false, "2.5e-007"},
    {"fixed at 1e-4", 0.0001, kOmitted, false, "0.0001"},
    {"largest", 1e308, kOmitted, false, "1e+308"},
    {"1e13", 1e13, kOmitted, false, "1e+013"},
    {"just below 1e13", 9999999999999, kOmitted, false, "9999999999999"},
    {"carry adds a digit", 9999999999999.7, kOmitted, false, "1e+013"},
    {"fourteenth digit 5", 1000000000000.5, kOmitted, false, "1000000000001"},
    {"fourteenth digit 4", 1000000000000.4, kOmitted, false, "1000000000000"},
    {"negative carry", -0.99999999999999, kOmitted, false, "-1"},
    {"smallest subnormal", 4.9406564584124654e-324, kOmitted, false, "4.940656458412e-324"},
    {"exponent never grouped", 12345678901234, kOmitted, true, "1.234567890123e+013"},
    {"three-digit negative exponent", 1e-100, kOmitted, false, "1e-100"},
    {"three-digit positive exponent", -1.5e100, kOmitted, false, "-1.5e+100"},
    {"small negative exponent form", -0.000012345, kOmitted, false, "-1.2345e-005"},
    {"fourteenth digit 5 then fill", 1000000000000.5, 1, false, "1000000000001.0"},
    {"carry to 1e13 with decimals", 9999999999999.7, 2, false, "1e+013"},
    {"grouped four digits negative", -1234, 0, true, "-1,234"},
    {"grouped three digits negative", -123, kOmitted, true, "-123"},
    {"grouped zero fill", 1000, 2, true, "1,000.00"},
    {"grouped below one", -0.5, 3, true, "-0.500"},
    // Decimals above 0: fixed form below 1e13, then the fill.
    {"small value fixed", 0.00001, 5, false, "0.00001"},
    {"small value fixed and filled", 0.00001, 7, false, "0.0000100"},
    {"small negative", -0.0000123, 7, false, "-0.0000123"},
    {"exponent not filled", 1e13, 2, false, "1e+013"},
    {"large exponent not filled", 12345678901234.5, 2, true, "1.234567890123e+013"},
    // Counts beyond the double range.
    {"rounds to nothing", 5, -400, false, "0"},
    {"huge count on huge value", 1e300, 100, false, "1e+300"},
};

TEST(FormatNumber, Table) {
  for (const auto& c : kFormatCases) EXPECT_EQ(Format(c.value, c.decimals, c.thousands), c.text) << c.name;
}

// Infinities print as 1.#INF. The indefinite NaN, which invalid operations give, prints as
// -1.#IND, and other NaNs print as 1.#QNAN with their sign. A count of decimals and grouping leave
// these texts unchanged.
TEST(FormatNumber, NonFiniteTextsAreNeitherFilledNorGrouped) {
  const double inf = std::numeric_limits<double>::infinity();
  const double quiet = std::numeric_limits<double>::quiet_NaN();
  struct Case { const char* name; double value; const char* text; } cases[] = {
      {"plus infinity", inf, "1.#INF"},
      {"minus infinity", -inf, "-1.#INF"},
      {"indefinite", IndefiniteNan(), "-1.#IND"},
      {"log of negative", NaturalLog(-1), "-1.#IND"},
      {"negative base, fractional power", Power(-8, 1.0 / 3.0), "-1.#IND"},
      {"positive quiet NaN", quiet, "1.#QNAN"},
      {"negative NaN with payload", -std::nan("5"), "-1.#QNAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.value, kOmitted), c.text) << c.name;
    EXPECT_EQ(Format(c.value, 3, true), c.text) << c.name;
  }
}

// 100000 decimals on 1.5 give "1." followed by exactly 100000 digits: a 5, then zeros.
TEST(FormatNumber, HugeDecimalCountFillsExactly) {
  const std::string text = Format(1.5, 100000);
  ASSERT_EQ(text.size(), 2u + 100000u);
  EXPECT_EQ(text.substr(0, 4), "1.50");
  EXPECT_EQ(text.find_first_not_of('0', 3), std::string::npos);
}

// 1.3e-305 is 13 × 10^-306, so 306 decimals end in 13 after 304 zeros, and 310 decimals add four
// zeros. 10^310 itself is past the double range, yet the text comes out whole.
TEST(FormatNumber, TinyValueWithMoreDecimalsThanAPowerOfTenHolds) {
  EXPECT_EQ(Format(1.3e-305, 306), "0." + std::string(304, '0') + "13");
  EXPECT_EQ(Format(1.3e-305, 310), "0." + std::string(304, '0') + "130000");
}

// The int32 minimum count rounds 123.456 to 0. -DBL_MAX rounded to units of 10^308 is -2 × 10^308.
// DBL_MAX with 2 decimals stays in the exponent form with no fill.
TEST(FormatNumber, ExtremeCountsDoNotBreak) {
  EXPECT_EQ(Format(123.456, std::numeric_limits<std::int32_t>::min()), "0");
  EXPECT_EQ(Format(-1.7976931348623157e308, -308), "-1.#INF");  // rounds up beyond the range
  EXPECT_EQ(Format(1.7976931348623157e308, 2), "1.797693134862e+308");
}

// RoundToDecimals returns a double and keeps signs: -0.001 to 2 decimals is -0, equal to 0 but
// with the sign bit set, while FormatNumber prints it as 0.00. NaN and infinity pass through
// unchanged. A count of 1000 leaves 1.5 as it is, and a count of -1000 rounds 7 to 0.
TEST(RoundToDecimals, SignsAndSpecialValues) {
  EXPECT_TRUE(std::signbit(RoundToDecimals(-0.001, 2)));
  EXPECT_EQ(RoundToDecimals(-0.0, 2), 0.0);
  EXPECT_TRUE(std::signbit(RoundToDecimals(-0.0, 2)));
  EXPECT_TRUE(std::isnan(RoundToDecimals(std::nan(""), 2)));
  EXPECT_EQ(RoundToDecimals(HUGE_VAL, 2), HUGE_VAL);
  EXPECT_EQ(RoundToDecimals(1234.5678, 2), 1234.57);
  EXPECT_EQ(RoundToDecimals(1234.5678, -2), 1200.0);
  EXPECT_EQ(RoundToDecimals(1.5, 1000), 1.5);
  EXPECT_EQ(RoundToDecimals(7.0, -1000), 0.0);
}

}  // namespace
}  // namespace values
