#include "values/float_decimal.h"

// fmt is used header-only, and only in this file.
#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace values {

Decimal ShortestDecimal(double m) {
  const auto d = fmt::detail::dragonbox::to_decimal(m);
  return {d.significand, d.exponent};
}

char* WriteSeventeenDigits(double m, char* out) {
  return fmt::format_to_n(out, kSeventeenDigitCapacity, FMT_STRING("{:.16e}"), m).out;
}

double ReadDecimal(const char* begin, const char* end) {
  double value = 0.0;
  fast_float::from_chars(begin, end, value, fast_float::chars_format::general);
  return value;
}

}  // namespace values
