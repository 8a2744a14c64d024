#pragma once
// The two conversions between a double and its decimal digits that the
// number texts build on: writing (shortest round-trip digits, or 17 correctly
// rounded ones) and reading a plain ASCII decimal. One implementation for
// every build, native and WebAssembly alike, on the header-only fmt and
// fast_float libraries; nothing here depends on the standard library's
// floating-point <charconv>.

#include <cstddef>
#include <cstdint>

namespace values {

/// significand × 10^exponent.
struct Decimal {
  std::uint64_t significand = 0;
  int exponent = 0;
};

/// The shortest decimal that reads back as `m` (positive and finite), with no
/// trailing zeros in its significand; of several equally short, the nearest.
Decimal ShortestDecimal(double m);

/// The 17 significant digits of `m` (positive and finite), correctly
/// rounded, as the characters '0'…'9' in `digits` (kSeventeenDigits of them,
/// not terminated); returns the decimal exponent of the first digit.
inline constexpr int kSeventeenDigits = 17;
int SeventeenDigits(double m, char* digits);

/// Writes the shortest text that reads back as `value` into `out` (at least
/// kShortestTextSize chars, not terminated) and returns its end: the text
/// std::to_chars(first, last, value) writes, so the same in every build.
/// Digits as ShortestDecimal; plain ("0.001", "1500") or scientific ("1e-07",
/// "1.5e+20", two exponent digits at least), whichever is shorter, plain on
/// a tie; "-" before a negative value, "-0" for negative zero, "inf", "-inf"
/// and "nan" for the others.
inline constexpr std::size_t kShortestTextSize = 32;
char* ShortestText(double value, char* out);

/// Reads the ASCII decimal [begin, end): digits with at most one point (at
/// least one digit) and an optional exponent "e±digits", no sign, no blanks.
/// The nearest double, ties to even; beyond the double range +infinity, below
/// half the smallest subnormal 0. The caller hands in a text of that grammar.
double ReadDecimal(const char* begin, const char* end);

}  // namespace values
