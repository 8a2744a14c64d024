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

std::optional<double> WholeNumber(std::string_view ascii) {
  const values::LeadingNumber n = values::ReadLeadingNumber(ascii);
  if (ascii.empty() || n.length != ascii.size()) return std::nullopt;
  return n.value;
}

}  // namespace

std::optional<double> ReadStrictNumber(std::string_view text, TextEncoding encoding) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  if (IsAscii(text)) {  // what nearly every cell is: nothing to fold
    return WholeNumber(Trimmed(text));
  }
  std::string gbk;
  if (encoding == TextEncoding::Utf8) {
    // A character GBK cannot hold, or a broken sequence, becomes "?" and so
    // is refused below.
    gbk = values::Utf8ToGbk(text);
  } else {
    if (!IsWellFormedGbk(text, false)) return std::nullopt;
    gbk.assign(text);
  }
  const std::string folded = values::NormalizeFullWidth(gbk.c_str(), false);
  if (!IsAscii(folded)) return std::nullopt;
  return WholeNumber(Trimmed(folded));
}

}  // namespace cli
