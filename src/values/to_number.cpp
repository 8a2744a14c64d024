#include "values/to_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "values/command_frame.h"
#include "values/commands.h"
#include "values/decimal_to_double.h"
#include "values/float_decimal.h"
#include "values/memory.h"

// A number is found by one grammar (ScanNumber), whether the text is
// zero-terminated or of known length, and converted exactly when it is short
// (DecimalToDouble), else by the general reader (ReadDecimal).

namespace values {
namespace {

constexpr int kExponentLimit = 5200;
constexpr int kExponentBeyondLimit = 5201;
// Marks a double-byte character that folds to nothing ASCII.
constexpr int kOtherCharacter = 0x100;

// One character of a GBK text, folded: its ASCII value (kOtherCharacter for
// a double-byte character that does not fold, 0 at the end of the text) and
// its width in bytes.
struct Folded {
  int ch;
  int width;
};

[[gnu::always_inline]] inline Folded FoldAt(const unsigned char* p) {
  const unsigned char first = p[0];
  if (first < 0x80) [[likely]]
    return {first, 1};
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

// The characters of a zero-terminated text.
struct ZeroTerminatedText {
  const unsigned char* at;
  [[gnu::always_inline]] Folded Peek() const { return FoldAt(at); }
};

// The characters of a text of known length, which need not be terminated;
// its end reads as the end of a zero-terminated text would.
struct BoundedText {
  const unsigned char* at;
  const unsigned char* end;
  Folded Peek() const {
    if (end - at >= 2) return FoldAt(at);
    if (end - at == 1 && *at < 0x80) return {*at, 1};
    return {0, 0};  // the end, or a lone first byte before it
  }
};

bool IsBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(int c) { return static_cast<unsigned>(c - '0') < 10; }
bool IsExponentLetter(int c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The number at the start of a text, as found by ScanNumber, in the text's
// own bytes.
struct ScannedNumber {
  const unsigned char* mantissa = nullptr;  // first digit or point
  const unsigned char* mantissaEnd = nullptr;
  const unsigned char* end = nullptr;       // after the exponent, if one was read
  bool negative = false;
  char exponentLetter = 0;    // 0 when no exponent was read
  int exponent = 0;           // clamped to ±kExponentBeyondLimit
  std::uint64_t digits = 0;   // the mantissa's digits as an integer; wraps past 19 digits
  long digitCount = 0;
  long fractionDigits = 0;    // of those, after the point
};

template <class Text>
[[gnu::always_inline]] inline void SkipBlanks(Text& text) {
  for (Folded f = text.Peek(); IsBlank(f.ch); f = text.Peek()) text.at += f.width;
}

// Reads digits while they last, into `value`; returns how many.
template <class Text>
[[gnu::always_inline]] inline long ReadDigits(Text& text, std::uint64_t& value) {
  long count = 0;
  for (Folded f = text.Peek(); IsDigit(f.ch); f = text.Peek(), ++count) {
    value = value * 10 + static_cast<unsigned>(f.ch - '0');
    text.at += f.width;
  }
  return count;
}

// An exponent: a letter e, E, d or D, an optional sign and at least one
// digit, its value above kExponentLimit counting as kExponentBeyondLimit.
// Without a digit nothing is read and the number ends before the letter.
template <class Text>
[[gnu::always_inline]] inline void ScanExponent(Text text, ScannedNumber& n) {
  Folded f = text.Peek();
  if (!IsExponentLetter(f.ch)) return;
  const char letter = static_cast<char>(f.ch);
  text.at += f.width;
  f = text.Peek();
  bool negative = false;
  if (f.ch == '+' || f.ch == '-') {
    negative = f.ch == '-';
    text.at += f.width;
    f = text.Peek();
  }
  if (!IsDigit(f.ch)) return;
  int value = 0;
  for (; IsDigit(f.ch); text.at += f.width, f = text.Peek())
    if (value <= kExponentLimit) value = value * 10 + (f.ch - '0');
  if (value > kExponentLimit) value = kExponentBeyondLimit;
  n.exponentLetter = letter;
  n.exponent = negative ? -value : value;
  n.end = text.at;
}

// The grammar of a number, from the text's position on (no blanks skipped):
// an optional sign, digits with at most one point and at least one digit,
// then an optional exponent. False when the text does not start with one.
template <class Text>
[[gnu::always_inline]] inline bool ScanNumber(Text text, ScannedNumber& n) {
  Folded f = text.Peek();
  if (f.ch == '+' || f.ch == '-') {
    n.negative = f.ch == '-';
    text.at += f.width;
  }
  n.mantissa = text.at;
  n.digitCount = ReadDigits(text, n.digits);
  f = text.Peek();
  if (f.ch == '.') {
    text.at += f.width;
    n.fractionDigits = ReadDigits(text, n.digits);
    n.digitCount += n.fractionDigits;
  }
  if (n.digitCount == 0) return false;
  n.mantissaEnd = n.end = text.at;
  ScanExponent(text, n);
  return true;
}

// The digits of a mantissa from its first non-zero one on.
long SignificantDigits(const ScannedNumber& n) {
  long count = 0;
  for (const unsigned char* p = n.mantissa; p < n.mantissaEnd;) {
    const Folded f = FoldAt(p);
    if (count > 0 || (f.ch != '0' && f.ch != '.')) count += IsDigit(f.ch);
    p += f.width;
  }
  return count;
}

// The ASCII number text [begin, end) without its sign, by the general
// reader; a magnitude beyond the double range reads as infinity, one below
// it as 0.
double ConvertGeneral(const char* begin, const char* end, const ScannedNumber& n) {
  const double value = ReadDecimal(begin, end);
  return n.negative ? -value : value;
}

// A number that the general reader cannot read in place (full-width
// characters, the letter d or D, a clamped exponent) is rewritten in ASCII
// first. Its buffer
// comes from the process heap; exhausting it is the fatal allocation error,
// as for every other block of the program.
double ConvertRewritten(const ScannedNumber& n) {
  char small[128];
  const std::size_t size = static_cast<std::size_t>(n.mantissaEnd - n.mantissa) + 16;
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
  const double value = ConvertGeneral(buffer, at, n);
  if (buffer != small) FreeBlock(buffer);
  return value;
}

// More than 19 significant digits, or a power of ten beyond the exact
// conversions: the general reader reads the number, in place when it is
// plain ASCII in its own grammar.
[[gnu::noinline]] double ConvertGenerally(const ScannedNumber& n) {
  bool ascii = true;
  for (const unsigned char* p = n.mantissa; p < n.end; ++p) ascii &= *p < 0x80;
  const bool inPlace = ascii && n.exponentLetter != 'd' && n.exponentLetter != 'D' &&
                       n.exponent != kExponentBeyondLimit && n.exponent != -kExponentBeyondLimit;
  if (!inPlace) return ConvertRewritten(n);
  const auto* text = reinterpret_cast<const char*>(n.mantissa);
  return ConvertGeneral(text, reinterpret_cast<const char*>(n.end), n);
}

[[gnu::always_inline]] inline double ValueOf(const ScannedNumber& n) {
  double value;
  if ((n.digitCount <= kMaxExactDigits || SignificantDigits(n) <= kMaxExactDigits) &&
      DecimalToDouble(n.digits, n.exponent - n.fractionDigits, value))
    return n.negative ? -value : value;
  return ConvertGenerally(n);
}

}  // namespace

std::string NormalizeFullWidth(const char* text, bool dropBlanks) {
  std::string out;
  if (!text) return out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  for (Folded f = FoldAt(p); f.ch != 0; p += f.width, f = FoldAt(p)) {
    if (f.ch == kOtherCharacter)
      out.append(reinterpret_cast<const char*>(p), 2);
    else if (!(dropBlanks && f.ch == ' '))
      out.push_back(static_cast<char>(f.ch));
  }
  return out;
}

double TextToNumber(const char* text) {
  if (!text) return 0.0;
  ZeroTerminatedText chars{reinterpret_cast<const unsigned char*>(text)};
  SkipBlanks(chars);
  ScannedNumber n;
  if (!ScanNumber(chars, n)) return 0.0;
  return ValueOf(n);
}

LeadingNumber ReadLeadingNumber(std::string_view text) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  ScannedNumber n;
  if (!ScanNumber(BoundedText{begin, begin + text.size()}, n)) return {0, 0.0};
  return {static_cast<std::size_t>(n.end - begin), ValueOf(n)};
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
