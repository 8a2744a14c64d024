/*
 * Implements the power and natural-log commands. Each command reads double arguments from the
 * frame. The core function settles the NaN, zero, infinite and negative-base cases itself. Only
 * ordinary finite arguments reach the long double pow or log, and that result is rounded to double
 * once. Invalid cases return the indefinite NaN, which is built from a fixed bit pattern and
 * recognised by comparing all 64 bits.
 */
#include "values/math_commands.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "values/command_frame.h"
#include "values/commands.h"

namespace values {
namespace {

constexpr std::uint64_t kIndefiniteBits = 0xFFF8000000000000ull;

bool IsInteger(double y) { return std::isfinite(y) && std::trunc(y) == y; }
// Every double of magnitude 2^53 or more is even.
bool IsOddInteger(double y) { return IsInteger(y) && std::fabs(std::fmod(y, 2.0)) == 1.0; }


}  // namespace

double IndefiniteNan() {
  double v;
  std::memcpy(&v, &kIndefiniteBits, sizeof v);
  return v;
}

bool IsIndefiniteNan(double v) { return ArgValue::BitsOf(v) == kIndefiniteBits; }

double Power(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return x + y;  // propagates the NaN, quieted
  if (std::isinf(x)) return std::pow(x, y);          // the usual IEEE limits
  if (x == 0.0) {
    // A zero result keeps a minus sign only for -0 raised to an odd integer: (-0)^3 is -0 and
    // (-0)^-3 is -inf, while (-0)^2 is +0 and (-0)^-2 is +inf.
    const bool negativeZero = std::signbit(x) && IsOddInteger(y);
    if (y == 0.0) return 1.0;
    if (y > 0.0) return negativeZero ? -0.0 : 0.0;
    return negativeZero ? -HUGE_VAL : HUGE_VAL;
  }
  const double magnitude = std::fabs(x);
  if (std::isinf(y)) {
    if (magnitude == 1.0) return IndefiniteNan();
    const bool grows = (magnitude > 1.0) == (y > 0.0);
    return grows ? HUGE_VAL : 0.0;
  }
  if (x > 0.0) return static_cast<double>(std::pow(static_cast<long double>(x), static_cast<long double>(y)));
  // A negative base with a fractional exponent, such as (-8)^0.5, has no real result. For an
  // integer exponent the magnitude is raised and the sign restored afterwards, so (-2)^3 gives
  // -(2^3) = -8.
  if (!IsInteger(y)) return IndefiniteNan();
  const auto value = static_cast<double>(std::pow(static_cast<long double>(magnitude), static_cast<long double>(y)));
  return IsOddInteger(y) ? -value : value;
}

double NaturalLog(double x) {
  if (std::isnan(x)) return x + 0.0;
  if (x == 0.0) return -HUGE_VAL;
  if (x < 0.0) return IndefiniteNan();
  return static_cast<double>(std::log(static_cast<long double>(x)));
}

void PowerCommand(ArgValue* result, int argc, const ArgValue* args) {
  frame::SetDouble(result, Power(frame::Arg(argc, args, 0).AsDouble(), frame::Arg(argc, args, 1).AsDouble()));
}

void NaturalLogCommand(ArgValue* result, int argc, const ArgValue* args) {
  frame::SetDouble(result, NaturalLog(frame::Arg(argc, args, 0).AsDouble()));
}

}  // namespace values
