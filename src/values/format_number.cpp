#include "values/format_number.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "values/command_frame.h"
#include "values/commands.h"
#include "values/memory.h"
#include "values/number_text.h"

namespace values {
namespace {

constexpr double kRoundingNudge = 1e-12;
// Scaling in two steps for counts whose power of ten alone leaves the range.
constexpr int kScaleStep = 300;
constexpr int kLargestFinitePower = 308;
// 10^22 is the largest power of ten a double holds exactly.
constexpr std::int32_t kExactPowerLimit = 22;
// A rounded, scaled magnitude below 10^13 has at most the 13 digits that
// FormatNumber writes.
constexpr double kScaledLimit = 1e13;

double PowerOfTen(std::int64_t k) {
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (k >= 0 && k <= kExactPowerLimit) return kExact[k];
  if (k > 400) return HUGE_VAL;
  return std::pow(10.0, static_cast<double>(k));
}

// Half away from zero on a non-negative scaled magnitude, after the nudge.
double RoundScaled(double s) {
  const double nudged = s + kRoundingNudge;
  const double i = std::trunc(nudged);
  const double f = nudged - i;
  return f >= 0.5 ? i + 1.0 : i;
}

// Writes the digits of r, at least `minimum` of them (zeros in front), to
// the end of `digits`; returns the count.
int WriteDigits(std::uint64_t r, int minimum, char* end) {
  int count = 0;
  do {
    *--end = static_cast<char>('0' + r % 10);
    r /= 10;
    ++count;
  } while (r != 0 || count < minimum);
  return count;
}

// The text of a value rounded to `decimals` (1 to 22) places whose scaled and
// rounded magnitude r is below 10^13: the digits of r with a point
// `decimals` places from the right. This is what the general route gives:
// r / 10^decimals is one correctly rounded division (r and the power are
// exact), within 2^-53 of the true quotient, so its 17-digit decimal is r's
// digits followed by zeros or r - 1's followed by nines, and either, cut to
// 13 digits, is r again; the zero fill then restores exactly `decimals`
// places. No digit conversion and one allocation.
char* FormatScaled(bool negative, std::uint64_t r, int decimals, bool thousands) {
  char digits[32];
  char* const end = digits + sizeof digits;
  const int count = WriteDigits(r, decimals + 1, end);
  const char* const first = end - count;
  const std::size_t integerDigits = static_cast<std::size_t>(count - decimals);
  const std::size_t sign = negative && r != 0 ? 1 : 0;  // zero never shows a sign
  const std::size_t commas = thousands ? (integerDigits - 1) / 3 : 0;
  const std::size_t length = sign + integerDigits + commas + 1 + static_cast<std::size_t>(decimals);

  auto* out = static_cast<char*>(MemoryAllocate(length + 1, false));
  char* at = out;
  if (sign) *at++ = '-';
  for (std::size_t i = 0; i < integerDigits; ++i) {
    if (commas && i > 0 && (integerDigits - i) % 3 == 0) *at++ = ',';
    *at++ = first[i];
  }
  *at++ = '.';
  std::memcpy(at, first + integerDigits, static_cast<std::size_t>(decimals));
  at[decimals] = '\0';
  return out;
}

}  // namespace

double RoundToDecimals(double value, std::int32_t decimals) {
  if (value == 0.0 || !std::isfinite(value)) return value;
  const double m = std::fabs(value);
  double r;
  if (decimals > 0) {
    // Beyond 10^308 the power alone leaves the range while m * 10^decimals
    // may not (m tiny): scale in two steps then.
    const bool split = decimals > kLargestFinitePower;
    const double p1 = split ? PowerOfTen(kScaleStep) : 1.0;
    const double p2 = PowerOfTen(split ? decimals - kScaleStep : decimals);
    const double s = (m * p1) * p2;
    if (!std::isfinite(s)) return value;
    r = (RoundScaled(s) / p1) / p2;
  } else if (decimals == 0) {
    r = RoundScaled(m);
  } else {
    const double p = PowerOfTen(-static_cast<std::int64_t>(decimals));
    r = std::isfinite(p) ? RoundScaled(m / p) * p : 0.0;
  }
  return std::signbit(value) ? -r : r;
}

char* FormatNumber(double value, std::optional<std::int32_t> decimals, bool thousands) {
  // The program's own calls (1 to 5 decimals, ordinary magnitudes): the
  // rounding of RoundToDecimals, step for step, and the text straight from
  // the rounded integer.
  if (decimals && *decimals > 0 && *decimals <= kExactPowerLimit && std::isfinite(value)) {
    const double scaled = std::fabs(value) * PowerOfTen(*decimals);
    if (scaled < kScaledLimit) {
      const double r = RoundScaled(scaled);
      if (r < kScaledLimit)
        return FormatScaled(std::signbit(value), static_cast<std::uint64_t>(r), *decimals, thousands);
    }
  }

  const double x = decimals ? RoundToDecimals(value, *decimals) : value;
  const bool fill = decimals && *decimals > 0;

  char text[kNumberTextCapacity];
  const NumberText written = WriteNumberText(x, 13, fill, text);
  const bool plain = written.form == NumberForm::Fixed;

  // Measure first, so that the result is the one allocation.
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  const char* point = static_cast<const char*>(std::memchr(text, '.', written.length));
  const std::size_t integerEnd = point ? static_cast<std::size_t>(point - text) : written.length;
  std::size_t zeros = 0;
  bool addPoint = false;
  if (fill && plain) {
    const std::size_t after = point ? written.length - integerEnd - 1 : 0;
    addPoint = !point;
    if (after < static_cast<std::size_t>(*decimals)) zeros = static_cast<std::size_t>(*decimals) - after;
  }
  const std::size_t integerDigits = integerEnd - sign;
  const std::size_t commas = (thousands && plain && integerDigits > 0) ? (integerDigits - 1) / 3 : 0;
  const std::size_t length = written.length + commas + (addPoint ? 1 : 0) + zeros;

  auto* out = static_cast<char*>(MemoryAllocate(length + 1, false));
  char* at = out;
  if (sign) *at++ = '-';
  for (std::size_t i = 0; i < integerDigits; ++i) {
    if (commas && i > 0 && (integerDigits - i) % 3 == 0) *at++ = ',';
    *at++ = text[sign + i];
  }
  std::memcpy(at, text + integerEnd, written.length - integerEnd);
  at += written.length - integerEnd;
  if (addPoint) *at++ = '.';
  std::memset(at, '0', zeros);
  at += zeros;
  *at = '\0';
  return out;
}

void FormatNumberCommand(ArgValue* result, int argc, const ArgValue* args) {
  const ArgValue value = frame::Arg(argc, args, 0);
  const ArgValue decimals = frame::Arg(argc, args, 1);
  const ArgValue thousands = frame::Arg(argc, args, 2);
  std::optional<std::int32_t> count;
  if (decimals.IsPresent()) count = decimals.AsInt();
  // Grouping only for a low word of exactly 1.
  frame::SetText(result, FormatNumber(value.AsDouble(), count, thousands.low == 1));
}

}  // namespace values
