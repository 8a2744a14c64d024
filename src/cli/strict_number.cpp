#include "cli/strict_number.h"

#include <string>

#include "cli/encoding.h"
#include "values/gbk.h"
#include "values/to_number.h"

namespace cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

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

}  // namespace

// The program's own number grammar, required to cover the whole text.
bool IsOneNumber(std::string_view s) { return !s.empty() && values::ReadLeadingNumber(s).length == s.size(); }

namespace {

std::size_t MantissaDigits(std::string_view ascii) {
  std::size_t digits = 0;
  for (char c : ascii.substr(0, ascii.find_first_of("eEdD"))) digits += c >= '0' && c <= '9';
  return digits;
}

std::optional<double> WholeNumber(std::string_view ascii) {
  const values::LeadingNumber n = values::ReadLeadingNumber(ascii);
  if (ascii.empty() || n.length != ascii.size() || MantissaDigits(ascii) > kMaxStrictDigits) return std::nullopt;
  return n.value;
}

// The text folded to ASCII and trimmed, or nullopt when it cannot be.
std::optional<std::string> FoldedText(std::string_view text, TextEncoding encoding) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  if (IsAscii(text)) return std::string(Trimmed(text));
  std::string gbk;
  if (encoding == TextEncoding::Utf8) {
    // A character GBK cannot hold, or a broken sequence, becomes "?" and so
    // is refused later.
    // The euro sign becomes the lone byte 0x80, which the folding below would
    // drop; it is no more a digit than any other character.
    gbk = values::Utf8ToGbk(text);
  } else {
    gbk.assign(text);
  }
  if (!IsWellFormedGbk(gbk, false)) return std::nullopt;
  const std::string folded = values::NormalizeFullWidth(gbk.c_str(), false);
  if (!IsAscii(folded)) return std::nullopt;
  return std::string(Trimmed(folded));
}

}  // namespace

std::optional<double> ReadStrictNumber(std::string_view text, TextEncoding encoding) {
  if (IsAscii(text) && text.find('\0') == std::string_view::npos)  // nearly every cell: nothing to fold
    return WholeNumber(Trimmed(text));
  const std::optional<std::string> folded = FoldedText(text, encoding);
  if (!folded) return std::nullopt;
  return WholeNumber(*folded);
}

std::string WhyNotANumber(std::string_view text, TextEncoding encoding) {
  const std::optional<std::string> folded = FoldedText(text, encoding);
  if (folded && IsOneNumber(*folded) && MantissaDigits(*folded) > kMaxStrictDigits)
    return "has more than " + std::to_string(kMaxStrictDigits) + " digits, more than are read exactly";
  return "is not a number";
}

}  // namespace cli
