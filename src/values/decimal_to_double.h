#pragma once
// A decimal number given as its significant digits and a power of ten, turned
// into the nearest double by exact integer and floating arithmetic alone. It
// covers what users type nearly always (up to 19 significant digits and
// powers of ten up to 27); the rest goes to the library's conversion.

#include <cstdint>

namespace values {

/// The most significant digits DecimalToDouble takes: 19 digits always fit
/// in 64 bits.
inline constexpr int kMaxExactDigits = 19;

namespace detail {
/// digits × 10^power correctly rounded, for 0 < digits < 2^64 and |power|
/// up to kWidePowerLimit.
double WideDecimalToDouble(std::uint64_t digits, long power);
/// 5^27 is the largest power of five below 2^63.
inline constexpr long kWidePowerLimit = 27;
}  // namespace detail

/// digits × 10^power, rounded to the nearest double (ties to even), into
/// `value`. Returns false and leaves `value` alone when that cannot be had
/// exactly here: digits not 0 and |power| beyond 27 (the caller converts the
/// text another way). Results lie between 1e-27 and 2e46 or are 0, so they
/// never overflow or fall below the normal range.
inline bool DecimalToDouble(std::uint64_t digits, long power, double& value) {
  // An integer below 2^53 times or divided by an exact power of ten is one
  // correctly rounded operation (Clinger's fast path).
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExactIntegerLimit = std::uint64_t{1} << 53;
  constexpr long kExactPowerLimit = 22;
  if (digits <= kExactIntegerLimit && power <= kExactPowerLimit && power >= -kExactPowerLimit) {
    const auto x = static_cast<double>(digits);
    value = power >= 0 ? x * kPowers[power] : x / kPowers[-power];
    return true;
  }
  if (digits == 0) {
    value = 0.0;
    return true;
  }
  if (power > detail::kWidePowerLimit || power < -detail::kWidePowerLimit) return false;
  value = detail::WideDecimalToDouble(digits, power);
  return true;
}

}  // namespace values
