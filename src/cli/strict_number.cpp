#include "cli/strict_number.h"

#include <cstring>
#include <string>

#include "values/gbk.h"
#include "values/to_number.h"

namespace cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Every double-byte character of a GBK text is whole: a first byte
// 0x81-0xFE followed by a second byte 0x40-0xFE other than 0x7F.
bool IsWellFormedGbk(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto first = static_cast<unsigned char>(s[i]);
    if (first < 0x80) continue;
    if (first == 0x80 || first == 0xFF || i + 1 == s.size()) return false;
    const auto second = static_cast<unsigned char>(s[++i]);
    if (second < 0x40 || second == 0x7F || second == 0xFF) return false;
  }
  return true;
}

// Reads an ASCII text that passed IsOneNumber; TextToNumber wants a
// zero-terminated text.
double Read(std::string_view ascii) {
  char small[64];
  if (ascii.size() < sizeof small) {
    std::memcpy(small, ascii.data(), ascii.size());
    small[ascii.size()] = '\0';
    return values::TextToNumber(small);
  }
  return values::TextToNumber(std::string(ascii).c_str());
}

}  // namespace

bool IsOneNumber(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == n;
}

std::optional<double> ReadStrictNumber(std::string_view text, TextEncoding encoding) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  if (IsAscii(text)) {  // what nearly every cell is: nothing to fold
    const std::string_view number = Trimmed(text);
    if (!IsOneNumber(number)) return std::nullopt;
    return Read(number);
  }
  std::string gbk;
  if (encoding == TextEncoding::Utf8) {
    // A character GBK cannot hold, or a broken sequence, becomes "?" and so
    // is refused below.
    gbk = values::Utf8ToGbk(text);
  } else {
    if (!IsWellFormedGbk(text)) return std::nullopt;
    gbk.assign(text);
  }
  const std::string folded = values::NormalizeFullWidth(gbk.c_str(), false);
  if (!IsAscii(folded)) return std::nullopt;
  const std::string_view number = Trimmed(folded);
  if (!IsOneNumber(number)) return std::nullopt;
  return Read(number);
}

}  // namespace cli
