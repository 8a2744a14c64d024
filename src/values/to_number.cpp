#include "values/to_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "values/command_frame.h"
#include "values/commands.h"
#include "values/memory.h"

namespace values {
namespace {

constexpr int kExponentLimit = 5200;
constexpr int kExponentBeyondLimit = 5201;
// Marks a double-byte character that folds to nothing ASCII.
constexpr int kOtherCharacter = 0x100;

// One character of a GBK text, folded: its ASCII value (kOtherCharacter for
// a double-byte character that does not fold, 0 at the end) and its width.
struct Folded {
  int ch;
  int width;
};

[[gnu::always_inline]] inline Folded FoldAt(const unsigned char* p) {
  const unsigned char first = p[0];
  if (first < 0x80) return {first, first ? 1 : 0};
  const unsigned char second = p[1];
  if (second == 0) return {0, 0};  // a lone first byte at the end: dropped, the text ends
  if (first == 0xA3 && second >= 0xA1 && second <= 0xFE) return {second - 0x80, 2};
  if (first == 0xA1) {
    if (second == 0xA1) return {' ', 2};  // ideographic space
    if (second == 0xAB) return {'~', 2};  // full-width tilde
    if (second == 0xEE || second == 0xEF) return {'*', 2};  // white and black star
  }
  return {kOtherCharacter, 2};
}

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The extent of a number found in a text, in the text's own bytes.
struct NumberExtent {
  const unsigned char* mantissa = nullptr;  // first digit or point
  const unsigned char* mantissaEnd = nullptr;
  const unsigned char* end = nullptr;       // after the exponent, if read
  std::size_t mantissaChars = 0;
  bool negative = false;
  bool folded = false;        // some character of it was double-byte
  char exponentLetter = 0;    // 0 when no exponent was read
  int exponent = 0;           // clamped to ±5201
  long leadingPower = 0;      // decimal power of the first non-zero digit, before the exponent
  bool nonZero = false;
  // The first significant digits as an integer, for the exact fast path.
  std::uint64_t significand = 0;
  int significantDigits = 0;
  long fractionDigits = 0;    // of those, and of the zeros before them, after the point
  bool manyDigits = false;
};

constexpr int kMaxSignificandDigits = 19;
constexpr std::uint64_t kExactIntegerLimit = 1ull << 53;
constexpr long kExactPowerLimit = 22;
// 5^27 is the largest power of five below 2^63.
constexpr long kWidePowerLimit = 27;

void AddDigit(int digit, bool afterPoint, NumberExtent& n) {
  if (n.significantDigits == 0 && digit == 0) {
    if (afterPoint) ++n.fractionDigits;
    return;
  }
  if (n.significantDigits == kMaxSignificandDigits) {
    n.manyDigits = true;
    return;
  }
  n.significand = n.significand * 10 + static_cast<unsigned>(digit);
  ++n.significantDigits;
  if (afterPoint) ++n.fractionDigits;
}

constexpr std::uint64_t PowerOfFive(long k) { return k == 0 ? 1 : 5 * PowerOfFive(k - 1); }

constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, kWidePowerLimit + 1> powers{};
  for (long k = 0; k <= kWidePowerLimit; ++k) powers[k] = PowerOfFive(k);
  return powers;
}();

using Wide = unsigned __int128;

// 2^k for k within the normal range, built from its bits.
double PowerOfTwo(int k) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + k) << 52);
}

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

// The correctly rounded double nearest w × 10^power, for w > 0 below 2^64 and
// |power| up to 27, without from_chars: 10^power = 5^power × 2^power, and the
// product or quotient by 5^|power| is exact in 128 bits (or has its
// remainder noted), so one final rounding is the only one. Results lie
// between 1e-27 and 2e46: never subnormal, never out of range.
double ConvertWide(std::uint64_t w, long power) {
  if (power >= 0) return RoundWide(Wide{w} * kPowersOfFive[power], false, static_cast<int>(power));
  // w shifted to the top of 64 bits, then 64 more, keeps 64 or more bits in
  // the quotient: enough to round with the remainder as the sticky bit.
  const int lead = std::countl_zero(w);
  const Wide numerator = Wide{w << lead} << 64;
  const std::uint64_t divisor = kPowersOfFive[-power];
  const Wide quotient = numerator / divisor;
  const bool sticky = numerator - quotient * divisor != 0;
  return RoundWide(quotient, sticky, static_cast<int>(power) - 64 - lead);
}

// w × 10^power as the correctly rounded double when that can be had without
// from_chars: Clinger's fast path (an integer below 2^53 times or divided by
// an exact power of ten is one correctly rounded operation), else the
// 128-bit product or quotient. False when |power| is too large for either.
bool ConvertExactly(std::uint64_t w, long power, double& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (w <= kExactIntegerLimit && power <= kExactPowerLimit && power >= -kExactPowerLimit) {
    const auto x = static_cast<double>(w);
    value = power >= 0 ? x * kPowers[power] : x / kPowers[-power];
    return true;
  }
  if (w == 0) {
    value = 0.0;
    return true;
  }
  if (power > kWidePowerLimit || power < -kWidePowerLimit) return false;
  value = ConvertWide(w, power);
  return true;
}

bool ConvertExactly(const NumberExtent& n, double& value) {
  if (n.manyDigits || !ConvertExactly(n.significand, n.exponent - n.fractionDigits, value)) return false;
  if (n.negative) value = -value;
  return true;
}

// Reads an exponent at p: a letter, an optional sign and at least one digit.
bool ReadExponent(const unsigned char* p, NumberExtent& n) {
  Folded f = FoldAt(p);
  if (f.ch != 'e' && f.ch != 'E' && f.ch != 'd' && f.ch != 'D') return false;
  const char letter = static_cast<char>(f.ch);
  bool folded = f.width == 2;
  p += f.width;
  f = FoldAt(p);
  bool negative = false;
  if (f.ch == '+' || f.ch == '-') {
    negative = f.ch == '-';
    folded |= f.width == 2;
    p += f.width;
    f = FoldAt(p);
  }
  if (!IsDigit(f.ch)) return false;
  int value = 0;
  for (; IsDigit(f.ch); p += f.width, f = FoldAt(p)) {
    folded |= f.width == 2;
    if (value <= kExponentLimit) value = value * 10 + (f.ch - '0');
  }
  if (value > kExponentLimit) value = kExponentBeyondLimit;
  n.exponentLetter = letter;
  n.exponent = negative ? -value : value;
  n.folded |= folded;
  n.end = p;
  return true;
}

bool FindNumber(const unsigned char* p, NumberExtent& n) {
  Folded f = FoldAt(p);
  while (IsSpace(f.ch)) p += f.width, f = FoldAt(p);
  if (f.ch == '+' || f.ch == '-') {
    n.negative = f.ch == '-';
    p += f.width;
    f = FoldAt(p);
  }
  n.mantissa = p;
  long integerDigits = 0, leadingFractionZeros = 0;
  bool seenPoint = false, anyDigit = false;
  for (;; p += f.width, f = FoldAt(p)) {
    if (IsDigit(f.ch)) {
      anyDigit = true;
      AddDigit(f.ch - '0', seenPoint, n);
      if (f.ch != '0') {
        if (!n.nonZero) n.leadingPower = seenPoint ? -(leadingFractionZeros + 1) : 0;
        n.nonZero = true;
      }
      if (!seenPoint && n.nonZero) ++integerDigits;
      if (seenPoint && !n.nonZero) ++leadingFractionZeros;
    } else if (f.ch == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    n.folded |= f.width == 2;
    ++n.mantissaChars;
  }
  if (!anyDigit) return false;
  if (integerDigits > 0) n.leadingPower = integerDigits - 1;
  n.mantissaEnd = n.end = p;
  ReadExponent(p, n);
  return true;
}

double Convert(const char* begin, const char* end, const NumberExtent& n) {
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range)
    value = (n.leadingPower + n.exponent > 0) ? HUGE_VAL : 0.0;
  return n.negative ? -value : value;
}

// A number that from_chars cannot read in place (full-width characters, the
// letter d or D, a clamped exponent) is rewritten in ASCII first. Its buffer
// comes from the process heap; exhausting it is the fatal allocation error,
// as for every other block of the program.
double ConvertRewritten(const NumberExtent& n) {
  char small[128];
  const std::size_t size = n.mantissaChars + 16;
  char* buffer = size <= sizeof small ? small : static_cast<char*>(MemoryAllocate(size, false));
  char* at = buffer;
  for (const unsigned char* p = n.mantissa; p < n.mantissaEnd;) {
    const Folded f = FoldAt(p);
    *at++ = static_cast<char>(f.ch);
    p += f.width;
  }
  if (n.exponentLetter) {
    *at++ = 'e';
    at = std::to_chars(at, buffer + size, n.exponent).ptr;
  }
  const double value = Convert(buffer, at, n);
  if (buffer != small) FreeBlock(buffer);
  return value;
}

bool IsDigitByte(unsigned char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Counts the significant digits of a mantissa in plain ASCII: the digits from
// the first non-zero one on.
long SignificantDigits(const unsigned char* p, const unsigned char* end) {
  while (p < end && (*p == '0' || *p == '.')) ++p;
  long count = 0;
  for (; p < end; ++p) count += IsDigitByte(*p);
  return count;
}

// The number at the start of a text of plain ASCII bytes, which is what users
// type nearly always: one pass, no folding, no copy. Gives up (false) when a
// byte of 0x80 or more is met where the number could go on (a full-width
// character may continue it) and when the number has more than 19
// significant digits or a power of ten beyond the exact conversions; the
// folding reader takes the text then.
bool ReadPlainNumber(const unsigned char* p, double& value) {
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  const unsigned char* const mantissa = p;
  std::uint64_t w = 0;  // wraps past 19 digits; then unused
  for (; IsDigitByte(*p); ++p) w = w * 10 + (*p - '0');
  const unsigned char* const integerEnd = p;
  long fractionDigits = 0;
  if (*p == '.') {
    const unsigned char* const fraction = ++p;
    for (; IsDigitByte(*p); ++p) w = w * 10 + (*p - '0');
    fractionDigits = p - fraction;
  }
  if (*p >= 0x80) return false;
  const long digits = (integerEnd - mantissa) + fractionDigits;
  if (digits == 0) {  // no number: a sign or point alone, or text
    value = 0.0;
    return true;
  }
  if (digits > kMaxSignificandDigits && SignificantDigits(mantissa, p) > kMaxSignificandDigits) return false;

  long exponent = 0;
  const unsigned char letter = *p | 0x20;  // e, E, d and D
  if (letter == 'e' || letter == 'd') {
    const unsigned char* q = p + 1;
    bool negativeExponent = false;
    if (*q == '+' || *q == '-') negativeExponent = *q++ == '-';
    if (IsDigitByte(*q)) {
      long e = 0;
      for (; IsDigitByte(*q); ++q)
        if (e <= kExponentLimit) e = e * 10 + (*q - '0');
      if (e > kExponentLimit) e = kExponentBeyondLimit;
      exponent = negativeExponent ? -e : e;
    }
    if (*q >= 0x80) return false;
  }
  if (!ConvertExactly(w, exponent - fractionDigits, value)) return false;
  if (negative) value = -value;
  return true;
}

}  // namespace

std::string NormalizeFullWidth(const char* text, bool dropBlanks) {
  std::string out;
  if (!text) return out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  for (Folded f = FoldAt(p); f.width != 0; p += f.width, f = FoldAt(p)) {
    if (f.ch == kOtherCharacter)
      out.append(reinterpret_cast<const char*>(p), 2);
    else if (!(dropBlanks && f.ch == ' '))
      out.push_back(static_cast<char>(f.ch));
  }
  return out;
}

double TextToNumber(const char* text) {
  if (!text) return 0.0;
  double value;
  if (ReadPlainNumber(reinterpret_cast<const unsigned char*>(text), value)) return value;
  NumberExtent n;
  if (!FindNumber(reinterpret_cast<const unsigned char*>(text), n)) return 0.0;
  double exact;
  if (ConvertExactly(n, exact)) return exact;
  const bool inPlace = !n.folded && n.exponentLetter != 'd' && n.exponentLetter != 'D' &&
                       n.exponent != kExponentBeyondLimit && n.exponent != -kExponentBeyondLimit;
  if (inPlace)
    return Convert(reinterpret_cast<const char*>(n.mantissa), reinterpret_cast<const char*>(n.end), n);
  return ConvertRewritten(n);
}

double ToNumber(const ArgValue& value) {
  switch (value.type) {
    case ValueType::Text: return TextToNumber(value.AsText());
    case ValueType::Bool: return static_cast<double>(static_cast<std::int32_t>(value.low));
    case ValueType::Byte: return static_cast<double>(value.low & 0xFFu);
    case ValueType::Short: return static_cast<double>(static_cast<std::int16_t>(value.low & 0xFFFFu));
    case ValueType::Int: return static_cast<double>(static_cast<std::int32_t>(value.low));
    case ValueType::Long: return static_cast<double>(static_cast<std::int64_t>(value.Payload()));
    case ValueType::Float: {
      float f;
      std::memcpy(&f, &value.low, sizeof f);
      return static_cast<double>(f);
    }
    case ValueType::Double: return value.AsDouble();
    case ValueType::Address: return static_cast<double>(value.low);
    default: return 0.0;
  }
}

void ToNumberCommand(ArgValue* result, int argc, const ArgValue* args) {
  frame::SetDouble(result, ToNumber(frame::Arg(argc, args, 0)));
}

}  // namespace values
