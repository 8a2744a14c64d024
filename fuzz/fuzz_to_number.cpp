// Any bytes as a text for ToNumber: no crash, no sanitizer report, the
// folding never disagrees with the parse of the folded text, and the value is
// the one std::from_chars reads from the number in the folded text (rewritten
// with the letter e and the clamped exponent), which checks the fast exact
// conversions against the library's. ReadLeadingNumber, handed bytes with
// nothing after them, reads nothing past their end, agrees with TextToNumber
// where no blank comes first, and finds the number the grammar below finds.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "values/arg_value.h"
#include "values/to_number.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The number found at the start of a text: its value, where it starts after
// the blanks, and its length (0 when there is none).
struct Found {
  double value;
  std::size_t start;
  std::size_t length;
};

// The number at the start of an ASCII text by the plain grammar, read
// character by character, converted by from_chars. Out of range gives
// infinity or zero by the magnitude the text spells.
Found Reference(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const std::size_t start = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string number;
  bool point = false, digit = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    point |= text[i] == '.';
    digit |= IsDigit(text[i]);
    number.push_back(text[i]);
  }
  if (!digit) return {0.0, start, 0};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    if (j < text.size() && IsDigit(text[j])) {
      long exponent = 0;
      for (; j < text.size() && IsDigit(text[j]); ++j) exponent = std::min(exponent * 10 + (text[j] - '0'), 5201L);
      number += (negativeExponent ? "e-" : "e") + std::to_string(exponent);
      i = j;
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small: by the decimal power of the first non-zero
    // digit, counted in the text.
    const std::size_t e = std::min(number.find('e'), number.size());
    const std::size_t pointAt = std::min(number.find('.'), e);
    const std::size_t first = number.find_first_of("123456789");
    long power = first < pointAt ? static_cast<long>(pointAt - first) - 1 : -static_cast<long>(first - pointAt);
    if (e < number.size()) power += std::stol(number.substr(e + 1));
    value = power > 0 ? HUGE_VAL : 0.0;
  }
  return {negative ? -value : value, start, i - start};
}

bool SameNumber(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// ReadLeadingNumber on a copy of the bytes in a buffer of exactly their size.
values::LeadingNumber ReadExactly(std::string_view bytes) {
  const std::unique_ptr<char[]> exact(new char[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), exact.get());
  return values::ReadLeadingNumber({exact.get(), bytes.size()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // zero-terminated copy
  const double direct = values::ToNumber(values::ArgValue::FromText(text.c_str()));
  const std::string folded = values::NormalizeFullWidth(text.c_str(), false);
  const double viaFolded = values::TextToNumber(folded.c_str());
  const bool same = (std::isnan(direct) && std::isnan(viaFolded)) || direct == viaFolded;
  if (!same) std::abort();

  // from_chars stops at a zero byte like the program does.
  const std::string plain(folded.c_str());
  const Found found = Reference(plain);
  const double expected = found.value;
  if (!(direct == expected && std::signbit(direct) == std::signbit(expected))) {
    std::fprintf(stderr, "%s: %.17g, from_chars %.17g\n", folded.c_str(), direct, expected);
    std::abort();
  }

  // The fuzzer's own bytes have nothing after them either.
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const values::LeadingNumber lead = values::ReadLeadingNumber(raw);
  if (lead.length > size) std::abort();
  if (found.start == 0 ? !SameNumber(lead.value, direct) : lead.length != 0) std::abort();
  const values::LeadingNumber again = ReadExactly(raw.substr(0, lead.length));
  if (again.length != lead.length || !SameNumber(again.value, lead.value)) std::abort();

  const values::LeadingNumber atNumber = ReadExactly(std::string_view(plain).substr(found.start));
  if (atNumber.length != found.length || !SameNumber(atNumber.value, expected)) {
    std::fprintf(stderr, "%s: length %zu, grammar %zu\n", plain.c_str() + found.start, atNumber.length, found.length);
    std::abort();
  }
  return 0;
}
