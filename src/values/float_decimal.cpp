#include "values/float_decimal.h"

// fmt is used header-only, and only in this file.
#define FMT_HEADER_ONLY
// Digits only: no locale is consulted.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace values {

Decimal ShortestDecimal(double m) {
  const auto d = fmt::detail::dragonbox::to_decimal(m);
  return {d.significand, d.exponent};
}

int SeventeenDigits(double m, char* digits) {
  // fmt's own digit generation, without its format-string machinery.
  fmt::detail::float_specs specs{};
  specs.format = fmt::detail::float_format::exp;
  specs.showpoint = true;  // keep trailing zeros: always 17 digits
  fmt::memory_buffer buffer;
  const int lastExponent = fmt::detail::format_float(m, kSeventeenDigits, specs, buffer);
  std::memcpy(digits, buffer.data(), kSeventeenDigits);
  return lastExponent + kSeventeenDigits - 1;
}

namespace {

// The digits of `n` into `out`, most significant first; returns their end.
char* WriteDigits(std::uint64_t n, char* out) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

// 2^53: from here on a whole double's shortest digits padded with zeros
// may differ from its exact value, which the plain form writes.
constexpr double kExactIntegers = 9007199254740992.0;

// The exact digits of the whole number `m` (below 2^128); returns their end.
char* WriteInteger(double m, char* out) {
  __extension__ typedef unsigned __int128 Wide;
  int exponent = 0;
  const double fraction = std::frexp(m, &exponent);  // m = fraction × 2^exponent
  Wide n = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  n <<= exponent - 53;
  char reversed[40];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

}  // namespace

char* ShortestText(double value, char* out) {
  if (std::isnan(value)) return std::copy_n("nan", 3, out);
  if (std::signbit(value)) *out++ = '-';
  const double m = std::fabs(value);
  if (std::isinf(m)) return std::copy_n("inf", 3, out);
  if (m == 0.0) {
    *out = '0';
    return out + 1;
  }
  const Decimal d = ShortestDecimal(m);
  char digits[20];
  const int n = static_cast<int>(WriteDigits(d.significand, digits) - digits);
  const int scientificExponent = d.exponent + n - 1;

  // Plain: the digits with the point inside, or zeros after or before them.
  int plainLength = 0;
  if (d.exponent >= 0)
    plainLength = n + d.exponent;
  else if (n > -d.exponent)
    plainLength = n + 1;
  else
    plainLength = 2 - d.exponent;  // "0." then -exponent digits
  const int absExponent = scientificExponent < 0 ? -scientificExponent : scientificExponent;
  const int exponentDigits = absExponent >= 100 ? 3 : 2;
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;

  if (plainLength <= scientificLength) {
    if (d.exponent > 0 && m >= kExactIntegers) return WriteInteger(m, out);
    if (d.exponent >= 0) {
      out = std::copy_n(digits, n, out);
      return std::fill_n(out, d.exponent, '0');
    }
    const int before = n + d.exponent;  // digits before the point
    if (before > 0) {
      out = std::copy_n(digits, before, out);
      *out++ = '.';
      return std::copy_n(digits + before, n - before, out);
    }
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -before, '0');
    return std::copy_n(digits, n, out);
  }
  *out++ = digits[0];
  if (n > 1) {
    *out++ = '.';
    out = std::copy_n(digits + 1, n - 1, out);
  }
  *out++ = 'e';
  *out++ = scientificExponent < 0 ? '-' : '+';
  if (absExponent >= 100) *out++ = static_cast<char>('0' + absExponent / 100);
  *out++ = static_cast<char>('0' + absExponent / 10 % 10);
  *out++ = static_cast<char>('0' + absExponent % 10);
  return out;
}

double ReadDecimal(const char* begin, const char* end) {
  double value = 0.0;
  fast_float::from_chars(begin, end, value, fast_float::chars_format::general);
  return value;
}

}  // namespace values
