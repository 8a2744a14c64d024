#include "values/number_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "values/float_decimal.h"
#include "values/math_commands.h"

namespace values {
namespace {

// Significant digits of a positive finite value and the decimal exponent of
// the first one.
struct Digits {
  char digit[24];
  int count = 0;
  int exponent = 0;
};

// The digits of a shortest decimal.
void ReadShortest(Decimal decimal, Digits& d) {
  char reversed[24];
  int count = 0;
  for (std::uint64_t s = decimal.significand; s != 0; s /= 10) reversed[count++] = static_cast<char>('0' + s % 10);
  for (int i = 0; i < count; ++i) d.digit[i] = reversed[count - 1 - i];
  d.count = count;
  d.exponent = decimal.exponent + count - 1;
}

void TrimZeros(Digits& d) {
  while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
}

// The digits of m cut to `wanted` significant digits.
Digits CutDigits(double m, int wanted) {
  Digits d;
  // The shortest round-trip digits: when there are no more than `wanted` of
  // them, they are also what the 17-digit string cut to `wanted` gives, since
  // the two differ by far less than half a unit of the last kept digit. That
  // holds for normal values only: subnormals carry fewer bits.
  if (m >= std::numeric_limits<double>::min()) {
    ReadShortest(ShortestDecimal(m), d);
    if (d.count <= wanted) return d;
  }

  d.exponent = SeventeenDigits(m, d.digit);
  d.count = kSeventeenDigits;
  if (wanted >= d.count) {
    TrimZeros(d);
    return d;
  }
  const bool roundUp = d.digit[wanted] >= '5';
  d.count = wanted;
  if (roundUp) {
    int i = wanted - 1;
    while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
    if (i >= 0) {
      ++d.digit[i];
    } else {  // 99…9 became 100…0: one more digit in front
      d.digit[0] = '1';
      ++d.exponent;
    }
  }
  TrimZeros(d);
  return d;
}

std::size_t Put(char* out, std::size_t at, const char* text) {
  const std::size_t n = std::strlen(text);
  std::memcpy(out + at, text, n);
  return at + n;
}

std::size_t WriteNonFinite(double x, char* out) {
  const char* text;
  if (std::isinf(x))
    text = x > 0 ? "1.#INF" : "-1.#INF";
  else if (IsIndefiniteNan(x))
    text = "-1.#IND";
  else
    text = std::signbit(x) ? "-1.#QNAN" : "1.#QNAN";
  return Put(out, 0, text);
}

std::size_t WriteExponent(const Digits& d, char* out, std::size_t at) {
  out[at++] = d.digit[0];
  if (d.count > 1) {
    out[at++] = '.';
    std::memcpy(out + at, d.digit + 1, d.count - 1);
    at += d.count - 1;
  }
  out[at++] = 'e';
  out[at++] = d.exponent < 0 ? '-' : '+';
  const int e = std::abs(d.exponent);
  out[at++] = static_cast<char>('0' + e / 100 % 10);
  out[at++] = static_cast<char>('0' + e / 10 % 10);
  out[at++] = static_cast<char>('0' + e % 10);
  return at;
}

std::size_t WriteFixed(const Digits& d, char* out, std::size_t at) {
  if (d.exponent < 0) {
    out[at++] = '0';
    out[at++] = '.';
    std::memset(out + at, '0', -d.exponent - 1);
    at += -d.exponent - 1;
    std::memcpy(out + at, d.digit, d.count);
    return at + d.count;
  }
  const int integerDigits = d.exponent + 1;
  for (int i = 0; i < integerDigits; ++i) out[at++] = i < d.count ? d.digit[i] : '0';
  if (d.count > integerDigits) {
    out[at++] = '.';
    std::memcpy(out + at, d.digit + integerDigits, d.count - integerDigits);
    at += d.count - integerDigits;
  }
  return at;
}

}  // namespace

NumberText WriteNumberText(double x, int digits, bool fixedWhenSmall, char* out) {
  NumberText result;
  if (!std::isfinite(x)) {
    result.length = WriteNonFinite(x, out);
    result.form = NumberForm::NonFinite;
  } else if (x == 0.0) {
    result.length = Put(out, 0, "0");
  } else {
    std::size_t at = 0;
    if (x < 0) out[at++] = '-';
    const Digits d = CutDigits(std::fabs(x), digits);
    const bool exponentForm = d.exponent >= digits || (d.exponent < -4 && !fixedWhenSmall);
    result.form = exponentForm ? NumberForm::Exponent : NumberForm::Fixed;
    result.length = exponentForm ? WriteExponent(d, out, at) : WriteFixed(d, out, at);
  }
  out[result.length] = '\0';
  return result;
}

}  // namespace values
