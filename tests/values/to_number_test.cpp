/*
 * Tests reading numbers from GBK text. TextToNumber skips leading blanks and folds full-width
 * characters before it reads. ReadLeadingNumber reads from a byte span without skipping anything
 * and reports how many bytes it used. NormalizeFullWidth does the folding, and ToNumber converts
 * each argument type to a number.
 */
#include "values/to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "values/gbk.h"

namespace values {
namespace {

// Converts the UTF-8 literal to GBK, the encoding TextToNumber reads.
double Read(const std::string& utf8) { return TextToNumber(Utf8ToGbk(utf8).c_str()); }

struct NumberCase {
  const char* name;
  const char* utf8;
  double value;
};

// Only the leading number counts. Trailing text, a blank or a comma ends it; text first, or a
// second sign right after the first, gives 0. The exponent letters are e, E, d and D, and a letter
// with no digits after it is not part of the number, so 1e+ reads as 1. Values beyond the range
// become ±HUGE_VAL or 0. Ties round to even: 2^53 + 1 gives 2^53, and 2^53 + 3 gives 2^53 + 4.
const NumberCase kNumberCases[] = {
    {"plain", "12.5", 12.5},
    {"empty", "", 0},
    {"blanks", "   ", 0},
    {"leading blank and tab", " \t\r\n\v\f7", 7},
    {"ideographic space", "\u300012", 12},
    {"trailing text", "12.5abc", 12.5},
    {"blank ends the number", "12 34", 12},
    {"comma ends the number", "1,234.5", 1},
    {"full-width", "１２３．５", 123.5},
    {"full-width minus", "－５", -5},
    {"full-width exponent", "１ｅ３", 1000},
    {"ideographic full stop not folded", "１２。５", 12},
    {"point first", ".5", 0.5},
    {"point last", "5.", 5},
    {"point alone", ".", 0},
    {"sign alone", "-", 0},
    {"exponent", "1e3", 1000},
    {"exponent D", "1D3", 1000},
    {"exponent d negative", "25d-1", 2.5},
    {"letter without digits", "1e", 1},
    {"letter and sign without digits", "1e+", 1},
    {"letter then text", "2Ex", 2},
    {"overflow", "1e400", HUGE_VAL},
    {"negative overflow", "-1e400", -HUGE_VAL},
    {"underflow", "1e-400", 0},
    {"subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
    {"plus", "+5", 5},
    {"two signs", "+-5", 0},
    {"two signs reversed", "-+5", 0},
    {"text first", "abc12", 0},
    {"other double-byte ends the number", "12元", 12},
    {"correctly rounded", "0.1", 0.1},
    {"many digits", "3.14159265358979323846264338327950288", 3.141592653589793},
    {"full-width letters inside", "１Ｅ＋２", 100},
    // Long significands and halfway cases: the exact paths must round to even.
    {"2^53 + 1 is a tie, rounds to even", "9007199254740993", 9007199254740992.0},
    {"2^53 + 3 is a tie, rounds up to even", "9007199254740995", 9007199254740996.0},
    {"just above the tie rounds up", "9007199254740993.0000001", 9007199254740994.0},
    {"nineteen digits", "1234567890123456789", 1234567890123456768.0},
    {"nineteen digits with a point", "0.1234567890123456789", 0.1234567890123456789},
    {"twenty digits", "12345678901234567890", 12345678901234567168.0},
    {"power of ten beyond 22", "1e23", 1e23},
    {"small power beyond 22", "3e-25", 3e-25},
    {"exponent clamped to 5201", "1e999999", HUGE_VAL},
    {"negative exponent clamped", "1e-999999", 0},
};

TEST(ToNumber, TextTable) {
  for (const auto& c : kNumberCases) EXPECT_EQ(Read(c.utf8), c.value) << c.name;
}

TEST(ToNumber, ExponentAbove5200CountsAs5201) {
  // 5300 digits "1000…0" with exponent -5300 would be 1; the clamp makes the
  // exponent -5201, leaving 10^99.
  const std::string mantissa = "1" + std::string(5300, '0');
  EXPECT_EQ(TextToNumber((mantissa + "e-5300").c_str()), 1e99);
  EXPECT_EQ(TextToNumber((mantissa + "e-5200").c_str()), 1e100);
  // 5300 zeros after the point put the 1 at 10^-5301, and the huge exponent counts as 5201, giving
  // 10^-100.
  EXPECT_EQ(TextToNumber(("0." + std::string(5300, '0') + "1e99999999999999999999").c_str()), 1e-100);
  // A 21-digit exponent that is 3 after its leading zeros still reads as 3.
  EXPECT_EQ(TextToNumber("1e000000000000000000003"), 1000.0);
}

// The trailing byte is removed by the folding, so 42 is read as if the text ended there; on its
// own, the byte leaves an empty text, which reads as 0.
TEST(ToNumber, LoneFirstByteAtTheEndIsDropped) {
  EXPECT_EQ(TextToNumber("42\xA3"), 42.0);
  EXPECT_EQ(NormalizeFullWidth("42\xA3", false), "42");
  EXPECT_EQ(TextToNumber("\xA3"), 0.0);
}

TEST(ToNumber, NullTextIsEmpty) { EXPECT_EQ(TextToNumber(nullptr), 0.0); }

// The bytes of a text in a buffer of exactly their size: a read past the end
// is one the sanitizer build reports.
LeadingNumber ReadExactly(const std::string& bytes) {
  const std::vector<char> exact(bytes.begin(), bytes.end());
  return ReadLeadingNumber({exact.data(), exact.size()});
}

// The length is in bytes and stops before anything not taken. For 1e only the 1 is taken, and a
// second point ends the number. A leading blank, a lone sign or a lone point gives length 0.
// Full-width characters count two bytes each, so four of them give 8, and a zero byte inside the
// span ends the number.
TEST(ReadLeadingNumber, Table) {
  struct Case { const char* name; std::string gbk; std::size_t length; double value; } cases[] = {
      {"number then text", "12.5abc", 4, 12.5},
      {"whole text", "-1.5e+3", 7, -1500},
      {"letter without digits is left", "1e", 1, 1},
      {"letter and sign without digits are left", "1e+x", 1, 1},
      {"exponent letter d", "25d-1", 5, 2.5},
      {"point last", "5.", 2, 5},
      {"point first", "-.5", 3, -0.5},
      {"second point ends it", "1.2.3", 3, 1.2},
      {"blank first: no number", " 12", 0, 0},
      {"empty", "", 0, 0},
      {"sign alone", "-", 0, 0},
      {"point alone", ".", 0, 0},
      {"full-width, length in bytes", Utf8ToGbk("１２．５元"), 8, 12.5},
      {"zero byte ends the number", std::string("12\0" "34", 5), 2, 12},
      {"overflow", "-1e400", 6, -HUGE_VAL},
      {"clamped exponent", "1e-999999", 9, 0},
      {"many digits", "3.14159265358979323846264338327950288", 37, 3.141592653589793},
  };
  for (const auto& c : cases) {
    const LeadingNumber n = ReadExactly(c.gbk);
    EXPECT_EQ(n.length, c.length) << c.name;
    EXPECT_EQ(n.value, c.value) << c.name;
  }
}

// Wherever the text is cut, even inside a double-byte character, the number
// is the one TextToNumber reads from the same bytes zero-terminated, through
// each way of converting: exact, wide, in place by the library, rewritten.
TEST(ReadLeadingNumber, CutAnywhereReadsAsTheTerminatedText) {
  const std::string texts[] = {
      "-12.5e+3x",
      "9007199254740993.5e7",
      Utf8ToGbk("－１２．５ｅ－３"),
      "0.000000000000000000000012345678901234567890123e-20",
      "12345678901234567890123d22",
      "1" + std::string(40, '0') + "e-5300",
  };
  for (const std::string& text : texts) {
    for (std::size_t size = 0; size <= text.size(); ++size) {
      const std::string cut = text.substr(0, size);
      const LeadingNumber n = ReadExactly(cut);
      EXPECT_LE(n.length, size) << text << " cut to " << size;
      EXPECT_EQ(n.value, TextToNumber(cut.c_str())) << text << " cut to " << size;
      // Reading only the bytes a number used must use all of them again, so the length never
      // includes a byte the number did not need.
      EXPECT_EQ(ReadExactly(cut.substr(0, n.length)).length, n.length) << text << " cut to " << size;
    }
  }
}

// The same numbers as TextToNumber's table, where no blank comes first.
TEST(ReadLeadingNumber, AgreesWithTextToNumber) {
  for (const auto& c : kNumberCases) {
    const std::string gbk = Utf8ToGbk(c.utf8);
    const std::string folded = NormalizeFullWidth(gbk.c_str(), false);
    // ReadLeadingNumber does not skip blanks, including a folded ideographic space, so these rows
    // must give length 0. The check for an empty string stops strchr from matching its terminator.
    const bool blankFirst = !folded.empty() && std::strchr(" \t\n\v\f\r", folded[0]);
    const LeadingNumber n = ReadExactly(gbk);
    if (blankFirst)
      EXPECT_EQ(n.length, 0u) << c.name;
    else
      EXPECT_EQ(n.value, c.value) << c.name;
  }
}

// Full-width digits and the point fold to ASCII. dropBlanks removes both the ASCII and the
// ideographic space. Other double-byte text passes unchanged, and null gives an empty string.
// Because the pair stays whole, TextToNumber reads it as 0 rather than taking a number from its
// second byte.
TEST(NormalizeFullWidth, Folding) {
  EXPECT_EQ(NormalizeFullWidth(Utf8ToGbk("１２３．５").c_str(), false), "123.5");
  EXPECT_EQ(NormalizeFullWidth(Utf8ToGbk("～☆★").c_str(), false), "~**");
  EXPECT_EQ(NormalizeFullWidth(Utf8ToGbk("a b\u3000c").c_str(), false), "a b c");
  EXPECT_EQ(NormalizeFullWidth(Utf8ToGbk("a b\u3000c").c_str(), true), "abc");
  EXPECT_EQ(NormalizeFullWidth(Utf8ToGbk("湿度").c_str(), false), Utf8ToGbk("湿度"));
  EXPECT_EQ(NormalizeFullWidth(nullptr, false), "");
  // The second byte of a double-byte character is never read as ASCII.
  EXPECT_EQ(NormalizeFullWidth("\x81\x35", false), "\x81\x35");
  EXPECT_EQ(TextToNumber("\x81\x35"), 0.0);
}

// The full-width row runs from the pair that folds to ! to the pair that folds to ~. Pairs just
// outside the row stay whole, as does a pair that does not fold, even with blanks dropped.
// Dropping blanks removes spaces but not tabs, and a lone first byte at the end is removed too.
TEST(NormalizeFullWidth, Table) {
  struct Case { const char* name; const char* gbk; bool dropBlanks; std::string folded; } cases[] = {
      {"first of the full-width row", "\xA3\xA1", false, "!"},
      {"last of the full-width row", "\xA3\xFE", false, "~"},
      {"below the full-width row", "\xA3\xA0", false, "\xA3\xA0"},
      {"beyond the full-width row", "\xA3\xFF", false, "\xA3\xFF"},
      {"a neighbour of the tilde", "\xA1\xAC", false, "\xA1\xAC"},
      {"ideographic space kept", "1\xA1\xA1" "2", false, "1 2"},
      {"ideographic space dropped", "1\xA1\xA1" "2", true, "12"},
      {"a pair that does not fold stays", "1\xA3\xA0\xA3\xA0", true, "1\xA3\xA0\xA3\xA0"},
      {"tab is no blank", "1\t2 ", true, "1\t2"},
      {"lone first byte with blanks dropped", " 7 \xB0", true, "7"},
      {"empty", "", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeFullWidth(c.gbk, c.dropBlanks), c.folded) << c.name;
}

// Byte takes the low 8 bits unsigned (0xFFFFFF80 gives 128), and Short takes the low 16 bits
// signed (0xFFFE gives -2). Bool takes the whole 32-bit word signed, and Address takes it
// unsigned. Long rounds to the nearest double with ties to even, so the largest Long becomes 2^63,
// and Float widens its bits exactly. DateTime, omitted, ByteSet, arrays and window references give
// 0. Text is read by the text rules, and a null text gives 0.
TEST(ToNumber, OtherTypes) {
  const float f = 0.1f;
  std::uint32_t fbits;
  std::memcpy(&fbits, &f, sizeof fbits);
  struct Case { const char* name; ArgValue arg; double value; } cases[] = {
      {"Bool true", ArgValue::FromBool(true), 1},
      {"Bool false", ArgValue::FromBool(false), 0},
      {"Byte", ArgValue{0xFFFFFF80u, 0, ValueType::Byte}, 128},
      {"Short", ArgValue{0x0000FFFEu, 0, ValueType::Short}, -2},
      {"Int", ArgValue::FromInt(-7), -7},
      {"Long", ArgValue::FromPayload(static_cast<std::uint64_t>(-5000000000LL), ValueType::Long), -5000000000.0},
      {"Long rounded to the nearest double", ArgValue::FromPayload(9007199254740993ull, ValueType::Long),
       9007199254740992.0},
      {"Long rounded up", ArgValue::FromPayload(9007199254740995ull, ValueType::Long), 9007199254740996.0},
      {"largest Long", ArgValue::FromPayload(0x7FFFFFFFFFFFFFFFull, ValueType::Long), 9223372036854775808.0},
      {"Float widened exactly", ArgValue{0x3DCCCCCDu, 0, ValueType::Float}, 0.100000001490116119384765625},
      {"Short ignores the high half", ArgValue{0x12340005u, 0, ValueType::Short}, 5},
      {"Bool read as a signed word", ArgValue{0xFFFFFFFFu, 0, ValueType::Bool}, -1},
      {"Float", ArgValue{fbits, 0, ValueType::Float}, static_cast<double>(0.1f)},
      {"Double", ArgValue::FromDouble(2.25), 2.25},
      {"Address unsigned", ArgValue{0xFFFFFFFFu, 0, ValueType::Address}, 4294967295.0},
      {"DateTime gives 0", ArgValue::FromDateTime(41765.5), 0},
      {"Omitted", ArgValue{}, 0},
      {"ByteSet", ArgValue{0x1000, 0, ValueType::ByteSet}, 0},
      {"Int array", ArgValue{0x1000, 0, ValueType(Code(ValueType::Int) | kArrayFlag)}, 0},
      {"window reference", ArgValue::WindowRef(0x52010001, 0x06010001), 0},
      {"Text", ArgValue::FromText("3.5"), 3.5},
      {"null Text", ArgValue::FromText(nullptr), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToNumber(c.arg), c.value) << c.name;
}

}  // namespace
}  // namespace values
