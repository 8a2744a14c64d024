#include "values/float_decimal.h"

// fmt is used header-only, and only in this file.
#define FMT_HEADER_ONLY
// Digits only: no locale is consulted.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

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

double ReadDecimal(const char* begin, const char* end) {
  double value = 0.0;
  fast_float::from_chars(begin, end, value, fast_float::chars_format::general);
  return value;
}

}  // namespace values
