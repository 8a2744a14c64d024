#include "web/number_input.h"

#include <cstdint>

#include "values/to_number.h"

namespace web {
namespace {

// GBK's full-width ASCII row: U+FF01…U+FF5D are 0xA3A1…0xA3FD in order;
// 0xA3FE is the full-width macron U+FFE3.
constexpr char32_t kFullWidthFirst = 0xFF01;
constexpr char32_t kFullWidthLast = 0xFF5D;
constexpr unsigned char kFullWidthRow = 0xA3;
constexpr unsigned char kFullWidthFirstByte = 0xA1;
constexpr char32_t kFullWidthMacron = 0xFFE3;

struct GbkPair {
  char32_t code;
  unsigned char first, second;
};
// The characters outside that row that the reader folds.
constexpr GbkPair kFoldedSymbols[] = {
    {0x3000, 0xA1, 0xA1},  // ideographic space
    {0xFF5E, 0xA1, 0xAB},  // full-width tilde
    {0x2606, 0xA1, 0xEE},  // white star
    {0x2605, 0xA1, 0xEF},  // black star
};
// A GBK character the reader does not fold (啊), standing for all others.
constexpr unsigned char kOtherFirst = 0xB0, kOtherSecond = 0xA1;

// Decodes one UTF-8 character at `at`; a malformed byte decodes as U+FFFD
// and is one byte long.
char32_t Decode(std::string_view s, std::size_t& at) {
  const auto b = static_cast<unsigned char>(s[at]);
  const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (length == 0 || at + length > s.size()) {
    ++at;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? b : b & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += length;
  return c;
}

}  // namespace

std::string NumberTextOf(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = Decode(utf8, at);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    unsigned char first = kOtherFirst, second = kOtherSecond;
    if (c >= kFullWidthFirst && c <= kFullWidthLast) {
      first = kFullWidthRow;
      second = static_cast<unsigned char>(kFullWidthFirstByte + (c - kFullWidthFirst));
    } else if (c == kFullWidthMacron) {
      first = kFullWidthRow;
      second = 0xFE;
    } else {
      for (const GbkPair& p : kFoldedSymbols)
        if (p.code == c) first = p.first, second = p.second;
    }
    out.push_back(static_cast<char>(first));
    out.push_back(static_cast<char>(second));
  }
  return out;
}

double ReadTypedNumber(std::string_view utf8) { return values::TextToNumber(NumberTextOf(utf8).c_str()); }

}  // namespace web
