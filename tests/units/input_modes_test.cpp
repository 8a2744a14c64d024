// EditBox input modes: typed characters accepted or refused, and the
// rewrite when the box loses the focus.

#include <gtest/gtest.h>

#include "forms/units/input_modes.h"
#include "values/date_time.h"
#include "values/gbk.h"

namespace forms {
namespace {

// One mode with the characters it must accept and the characters it must refuse; an empty refused
// list means the case checks acceptance only.
struct AcceptCase {
  int mode;
  const char* accepted;
  const char* refused;
};

// Control characters (backspace 8, tab 9, CR 13) always pass.
constexpr AcceptCase kAcceptCases[] = {
    {inputmode::kAny, "a1-.Z ", ""},
    {inputmode::kReadOnly, "a1-.", ""},
    {inputmode::kPassword, "a1-.", ""},
    {inputmode::kSignedDigits, "0189-", ".aE +"},
    {inputmode::kDecimalKeys, "0189-.", "aE +,"},
    {inputmode::kByte, "0189", "-.a+"},
    {inputmode::kShort, "09-", ".a"},
    {inputmode::kInt, "09-", ".a"},
    {inputmode::kLong, "09-", ".a"},
    {inputmode::kSingle, "09-.", "ae"},
    {inputmode::kDouble, "09-.", "ae"},
    {inputmode::kDateTime, "a9-:/ ", ""},
};

// Each character goes through unsigned char first, so a byte above 0x7F reaches the check as a
// positive code and not a sign-extended negative one.
TEST(InputMode, TypedCharacters) {
  for (const auto& c : kAcceptCases) {
    for (const char* p = c.accepted; *p; ++p)
      EXPECT_TRUE(InputModeAccepts(c.mode, static_cast<unsigned char>(*p))) << "mode " << c.mode << " '" << *p << "'";
    for (const char* p = c.refused; *p; ++p)
      EXPECT_FALSE(InputModeAccepts(c.mode, static_cast<unsigned char>(*p))) << "mode " << c.mode << " '" << *p << "'";
    // Backspace, tab and carriage return are checked in every mode, read-only and password
    // included.
    for (std::uint32_t control : {8u, 9u, 13u})
      EXPECT_TRUE(InputModeAccepts(c.mode, control)) << "mode " << c.mode << " control " << control;
  }
  // A GBK double-byte character (全) is not a digit.
  EXPECT_FALSE(InputModeAccepts(inputmode::kDecimalKeys, 0xC8AB));
  // A double-byte character is passed as one code with the lead byte high, so 0xC8AB is a single
  // character, and free text takes it.
  EXPECT_TRUE(InputModeAccepts(inputmode::kAny, 0xC8AB));
}

// One focus-loss case: the mode, the text in the box and the text it must be rewritten to.
struct RewriteCase {
  const char* name;
  int mode;
  const char* text;
  const char* expected;  // null: the text stays as it is
};

// Reading the cases: in byte mode "300" is past 255 and becomes "255", and "007" loses its zeros
// to "7". Any zero value, "0", "000", "0.0" or "-0", is written back as empty. Text that is
// already empty needs no rewrite and yields no value. Long stops at the first character that is
// not part of a number, so "12-3" keeps "12".
constexpr RewriteCase kRewriteCases[] = {
    {"free text stays", inputmode::kAny, "abc", nullptr},
    {"decimal keys stay", inputmode::kDecimalKeys, "1.2.3", nullptr},
    {"byte in range", inputmode::kByte, "200", nullptr},
    {"byte clamped high", inputmode::kByte, "300", "255"},
    {"byte leading zeros", inputmode::kByte, "007", "7"},
    {"byte zero becomes empty", inputmode::kByte, "0", ""},
    {"byte zeros become empty", inputmode::kByte, "000", ""},
    {"byte empty stays", inputmode::kByte, "", nullptr},
    {"byte negative pasted", inputmode::kByte, "-5", ""},
    {"short clamped low", inputmode::kShort, "-40000", "-32768"},
    {"short clamped high", inputmode::kShort, "99999", "32767"},
    {"short lone minus", inputmode::kShort, "-", ""},
    {"int clamped", inputmode::kInt, "3000000000", "2147483647"},
    {"int clamped low", inputmode::kInt, "-3000000000", "-2147483648"},
    {"long keeps 64 bits", inputmode::kLong, "3000000000", nullptr},
    {"long saturates", inputmode::kLong, "99999999999999999999", "9223372036854775807"},
    {"long stops at junk", inputmode::kLong, "12-3", "12"},
    {"single precision", inputmode::kSingle, "0.1", nullptr},
    {"single loses digits", inputmode::kSingle, "3.14159265", "3.14159"},
    {"single zero empty", inputmode::kSingle, "0.0", ""},
    {"double keeps 13 digits", inputmode::kDouble, "3.14159265358979", "3.14159265359"},
    {"double trailing zeros", inputmode::kDouble, "2.50", "2.5"},
    {"double minus zero", inputmode::kDouble, "-0", ""},
    {"full-width digits", inputmode::kByte, "\xA3\xB1\xA3\xB2", "12"},  // １２
    {"date unreadable", inputmode::kDateTime, "abc", ""},
    {"date empty stays", inputmode::kDateTime, "", nullptr},
};

// A null expected value requires no value at all, which the check keeps apart from an empty
// string.
TEST(InputMode, FocusLossRewrite) {
  for (const auto& c : kRewriteCases) {
    const auto got = InputModeRewrite(c.mode, c.text);
    if (c.expected == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.name << ": got \"" << got.value_or("") << "\"";
    } else {
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_EQ(*got, c.expected) << c.name;
    }
  }
}

// Both separator styles of one moment, "-" with ":" and "/" with an unpadded minute, read to the
// same date. Each is written back in the program's year-month-day-hour-minute form, without
// seconds.
TEST(InputMode, DateTimeRewrite) {
  const std::string expected = values::Utf8ToGbk("2014年5月6日13时5分");
  EXPECT_EQ(InputModeRewrite(inputmode::kDateTime, "2014-05-06 13:05:00").value_or("?"), expected);
  EXPECT_EQ(InputModeRewrite(inputmode::kDateTime, "2014/5/6 13:5").value_or("?"), expected);
  // Already in the program's own form: nothing to rewrite.
  EXPECT_FALSE(InputModeRewrite(inputmode::kDateTime, expected).has_value());
  // A day that does not exist and the zero moment both read as unusable and are rewritten to
  // empty.
  EXPECT_EQ(InputModeRewrite(inputmode::kDateTime, "2014-02-30").value_or("?"), "");  // no such day
  EXPECT_EQ(InputModeRewrite(inputmode::kDateTime, "1899-12-30").value_or("?"), "");  // zero
  EXPECT_EQ(*ReadDateTimeText(values::Utf8ToGbk("2000年1月1日")), values::MakeDateTime(2000, 1, 1, 0, 0, 0));
  // A time alone reads as a fraction of a day, so 12:00 is half a day, 0.5, and 25:00 does not
  // read at all.
  EXPECT_NEAR(*ReadDateTimeText("12:00"), 0.5, 1e-9);
  EXPECT_FALSE(ReadDateTimeText("25:00").has_value());
}

}  // namespace
}  // namespace forms
