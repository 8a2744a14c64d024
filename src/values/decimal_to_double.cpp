#include "values/decimal_to_double.h"

#include <array>
#include <bit>
#include <cmath>

namespace values::detail {
namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t PowerOfFive(long k) { return k == 0 ? 1 : 5 * PowerOfFive(k - 1); }

constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, kWidePowerLimit + 1> powers{};
  for (long k = 0; k <= kWidePowerLimit; ++k) powers[k] = PowerOfFive(k);
  return powers;
}();

// 2^k for k within the normal range: exact.
double PowerOfTwo(int k) { return std::ldexp(1.0, k); }

int BitLength(Wide n) {
  const auto high = static_cast<std::uint64_t>(n >> 64);
  return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(n));
}

// n × 2^binaryPower rounded to the nearest double, ties to even; `sticky`
// says that n was cut from a larger value (a remainder below its last bit).
// The caller keeps the result within the normal range.
double RoundWide(Wide n, bool sticky, int binaryPower) {
  const int shift = BitLength(n) - 53;
  if (shift <= 0)  // n < 2^53 and exact: nothing was cut
    return static_cast<double>(static_cast<std::uint64_t>(n)) * PowerOfTwo(binaryPower);
  auto mantissa = static_cast<std::uint64_t>(n >> shift);
  const Wide rest = n & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  if (rest > half || (rest == half && (sticky || (mantissa & 1)))) ++mantissa;  // 2^53 at most: exact
  return static_cast<double>(mantissa) * PowerOfTwo(shift + binaryPower);
}

}  // namespace

// 10^power = 5^power × 2^power, and the product or quotient by 5^|power| is
// exact in 128 bits (or has its remainder noted), so the final rounding is
// the only one.
double WideDecimalToDouble(std::uint64_t digits, long power) {
  if (power >= 0) return RoundWide(Wide{digits} * kPowersOfFive[power], false, static_cast<int>(power));
  // digits shifted to the top of 64 bits, then 64 more, keeps 64 or more
  // bits in the quotient: enough to round with the remainder as the sticky
  // bit.
  const int lead = std::countl_zero(digits);
  const Wide numerator = Wide{digits << lead} << 64;
  const std::uint64_t divisor = kPowersOfFive[-power];
  const Wide quotient = numerator / divisor;
  const bool sticky = numerator - quotient * divisor != 0;
  return RoundWide(quotient, sticky, static_cast<int>(power) - 64 - lead);
}

}  // namespace values::detail
