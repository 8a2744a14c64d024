// The command line's strict reading of numbers: the window's reader, but the
// whole text must be one number.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "cli/strict_number.h"
#include "values/gbk.h"
#include "values/to_number.h"

namespace cli {
namespace {

// NaN marks a case that must be refused; the tests detect it with std::isnan, since no accepted
// case expects NaN.
constexpr double kNone = std::nan("");  // refused

struct NumberCase {
  const char* name;
  std::string text;  // UTF-8
  double value;
};

// Accepted forms include d/D as exponent letters, full-width characters and ideographic spaces;
// "1e400" reads as HUGE_VAL and "1e-400" as 0 rather than being refused.
const NumberCase kCases[] = {
    {"integer", "12", 12},
    {"negative", "-42", -42},
    {"explicit plus", "+7", 7},
    {"fraction", "0.3", 0.3},
    {"point first", ".5", 0.5},
    {"point last", "5.", 5},
    {"exponent", "1.5e3", 1500},
    {"negative exponent", "25E-1", 2.5},
    {"exponent letter d", "1d3", 1000},
    {"exponent letter D with sign", "2D+2", 200},
    {"blanks around", " \t12.5 \r\n", 12.5},
    {"negative zero", "-0", -0.0},
    {"beyond the double range", "1e400", HUGE_VAL},
    {"below the double range", "1e-400", 0},
    {"full-width digits", "１２", 12},
    {"full-width minus, point and digits", "－１．５", -1.5},
    {"full-width exponent", "１ｅ３", 1000},
    {"ideographic space around", "\u3000１０\u3000", 10},
    // Refused.
    {"empty", "", kNone},
    {"blanks only", "   ", kNone},
    {"digits then letters", "12abc", kNone},
    {"letters only", "abc", kNone},
    {"inner blank", "1 000", kNone},
    {"decimal comma", "1,5", kNone},
    {"two points", "1.2.3", kNone},
    {"lone minus", "-", kNone},
    {"lone point", ".", kNone},
    {"sign and point", "-.", kNone},
    {"two signs", "--5", kNone},
    {"exponent without digits", "1e", kNone},
    {"exponent sign without digits", "1e+", kNone},
    {"exponent alone", "e5", kNone},
    {"hexadecimal", "0x10", kNone},
    {"infinity word", "inf", kNone},
    {"nan word", "nan", kNone},
    {"percent sign", "50%", kNone},
    {"unit after", "20℃", kNone},
    {"euro sign after", "5€", kNone},
    {"Chinese digit", "十", kNone},
    {"NUL inside", std::string("1\0" "2", 3), kNone},
    {"broken UTF-8", "1\xE4", kNone},
    {"full-width tilde folds to ASCII but is no number", "～１", kNone},
};

// Turns a result into text for failure messages and comparisons: the number, or "refused".
std::string Shown(std::optional<double> v) { return v ? std::to_string(*v) : "refused"; }

TEST(StrictNumber, UTF8Table) {
  for (const NumberCase& c : kCases) {
    const std::optional<double> v = ReadStrictNumber(c.text, TextEncoding::Utf8);
    if (std::isnan(c.value)) {
      EXPECT_FALSE(v.has_value()) << c.name << ": read as " << Shown(v);
      continue;
    }
    ASSERT_TRUE(v.has_value()) << c.name;
    EXPECT_EQ(*v, c.value) << c.name;
    // EXPECT_EQ treats -0 and 0 as equal, so the sign bit is checked separately for "-0".
    EXPECT_EQ(std::signbit(*v), std::signbit(c.value)) << c.name;
  }
}

// The same texts saved as GBK read the same (those GBK can hold).
TEST(StrictNumber, GbkTable) {
  for (const NumberCase& c : kCases) {
    const std::string gbk = values::Utf8ToGbk(c.text);
    // Texts that do not survive the UTF-8 → GBK → UTF-8 round trip are skipped.
    if (values::GbkToUtf8(gbk) != c.text) continue;  // not representable: no GBK twin
    const std::optional<double> v = ReadStrictNumber(gbk, TextEncoding::Gbk);
    // Comparing the shown texts checks refusal and value in one expectation.
    EXPECT_EQ(Shown(v), Shown(std::isnan(c.value) ? std::nullopt : std::optional<double>(c.value))) << c.name;
  }
}

TEST(StrictNumber, MalformedGbkIsRefused) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a first byte at the end: the window drops it, the command line refuses", "12\xA3"},
      {"a second byte below 0x40", "\xA3\x31"},
      {"0x80 alone", "1\x80"},
      {"0xFF", "\xFF" "1"},
  };
  // Each malformed byte sequence must be refused, whatever a looser reader would make of it.
  for (const auto& c : cases) EXPECT_FALSE(ReadStrictNumber(c.bytes, TextEncoding::Gbk)) << c.name;
}

// Whatever is accepted reads as the window's reader reads it: the strict
// reading adds a refusal, never a different number.
TEST(StrictNumber, AcceptedTextsReadAsTheWindowReadsThem) {
  for (const NumberCase& c : kCases) {
    const std::optional<double> v = ReadStrictNumber(c.text, TextEncoding::Utf8);
    // Only accepted texts are compared; refusals are covered by the tables.
    if (!v) continue;
    // The window's reader takes NUL-terminated GBK, so the text is converted first.
    const double window = values::TextToNumber(values::Utf8ToGbk(c.text).c_str());
    EXPECT_EQ(*v, window) << c.name;
  }
}

TEST(StrictNumber, LongTextsOfDigits) {
  // 400 sevens are about 7.8e399, beyond the double range; both readers must give the same result
  // for it.
  const std::string digits(400, '7');
  EXPECT_EQ(ReadStrictNumber(digits, TextEncoding::Utf8), values::TextToNumber(digits.c_str()));
  // A trailing letter still refuses the whole text, however long the digits before it.
  EXPECT_FALSE(ReadStrictNumber(digits + "x", TextEncoding::Utf8));
}

}  // namespace
}  // namespace cli
