/*
 * Tests that ToText turns each kind of ArgValue into GBK text. Results are compared in UTF-8 after
 * GbkToUtf8. The tests cover the formatting of scalars, the cases that give nullptr instead of an
 * empty text, and ByteSet and array blocks. For those blocks the bytes read are the count times
 * the element size, and reading stops at the first zero byte.
 */
#include "values/to_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "values/gbk.h"
#include "values/owned_text.h"

namespace values {
namespace {

// Wraps the buffer that ToText returns in OwnedText and copies its view into a std::string, so
// each case can compare by value.
std::string Text(const ArgValue& v) { return std::string(OwnedText(ToText(v)).view()); }

// Copies the float's bit pattern into the first payload word, which is how a Float ArgValue
// carries its value. The second word stays 0.
ArgValue FloatArg(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return ArgValue{bits, 0, ValueType::Float};
}

TEST(ToText, Scalars) {
  // Doubles keep 13 significant digits and floats 6, and exponents print with three digits. For
  // example, 1234567.0f needs 7 digits, so it becomes 1.23457e+006, while 123456.0f fits and stays
  // fixed. 999999.5f rounds up to 1000000, which again needs 7 digits, so it switches to exponent
  // form.
  struct Case { const char* name; ArgValue arg; const char* utf8; } cases[] = {
      {"double 2", ArgValue::FromDouble(2), "2"},
      {"double 0.1", ArgValue::FromDouble(0.1), "0.1"},
      {"double 13 digits", ArgValue::FromDouble(1.0 / 3.0), "0.3333333333333"},
      {"double exponent", ArgValue::FromDouble(1e20), "1e+020"},
      {"double infinity", ArgValue::FromDouble(HUGE_VAL), "1.#INF"},
      {"float 0.1", FloatArg(0.1f), "0.1"},
      {"float 6 digits", FloatArg(1234567.0f), "1.23457e+006"},
      {"float fixed", FloatArg(123456.0f), "123456"},
      {"float small", FloatArg(0.00001f), "1e-005"},
      {"float fixed at 1e-4", FloatArg(0.0001f), "0.0001"},
      {"float carry to exponent 6", FloatArg(999999.5f), "1e+006"},
      {"float cut to 6 digits", FloatArg(3.14159265f), "3.14159"},
      {"float negative small", FloatArg(-0.000012345f), "-1.2345e-005"},
      {"double 13 digits, no exponent", ArgValue::FromDouble(123456789.5), "123456789.5"},
      {"double negative zero", ArgValue::FromDouble(-0.0), "0"},
      {"double tiny", ArgValue::FromDouble(1e-100), "1e-100"},
      {"double indefinite", ArgValue::FromDouble(-std::numeric_limits<double>::quiet_NaN()), "-1.#IND"},
      {"Int", ArgValue::FromInt(-42), "-42"},
      {"Short", ArgValue{0xFFFFu, 0, ValueType::Short}, "-1"},
      {"Byte", ArgValue{0x1FFu, 0, ValueType::Byte}, "255"},
      {"Long", ArgValue::FromPayload(0x8000000000000000ull, ValueType::Long), "-9223372036854775808"},
      {"Bool true", ArgValue::FromBool(true), "真"},
      {"Bool other non-zero", ArgValue{7, 0, ValueType::Bool}, "真"},
      {"Bool false", ArgValue::FromBool(false), "假"},
      {"DateTime", ArgValue::FromDateTime(41765.5), "2014年5月6日12时"},
      {"Text", ArgValue::FromText("abc"), "abc"},
  };
  // The case name is streamed into the failure message so a failing row can be found without an
  // index.
  for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(Text(c.arg)), c.utf8) << c.name;
}

TEST(ToText, EmptyResultsAreNull) {
  // Empty text, null text, a default ArgValue, a window reference and an Address all give nullptr,
  // never an empty string.
  EXPECT_EQ(ToText(ArgValue::FromText("")), nullptr);
  EXPECT_EQ(ToText(ArgValue::FromText(nullptr)), nullptr);
  EXPECT_EQ(ToText(ArgValue{}), nullptr);
  EXPECT_EQ(ToText(ArgValue::WindowRef(0x52010001, 0x06010001)), nullptr);
  EXPECT_EQ(ToText(ArgValue{1, 0, ValueType::Address}), nullptr);
}

// A ByteSet or array block: an unused word, a count, then the data.
std::string Block(std::uint32_t count, const std::string& data) {
  // The first four bytes stay zero, and the count is written in host byte order at offset 4.
  std::string block(8, '\0');
  std::memcpy(block.data() + 4, &count, 4);
  return block + data;
}

TEST(ToText, ByteSetsAndArrays) {
  const std::string bytes = Block(5, std::string("hello world"));
  // For a ByteSet with count 5, only "hello" is read out of "hello world".
  EXPECT_EQ(Text(ArgValue::FromPointer(bytes.data(), ValueType::ByteSet)), "hello");
  const std::string stopsAtZero = Block(6, std::string("ab\0cdef", 7));
  EXPECT_EQ(Text(ArgValue::FromPointer(stopsAtZero.data(), ValueType::ByteSet)), "ab");
  EXPECT_EQ(ToText(ArgValue::FromPointer(nullptr, ValueType::ByteSet)), nullptr);

  const std::string shorts = Block(2, std::string("abcdefgh"));  // 2 elements of 2 bytes
  const auto shortArray = ValueType(Code(ValueType::Short) | kArrayFlag);
  // The bytes read are the count times the element size. Two Short elements of 2 bytes each give 4
  // bytes, "abcd".
  EXPECT_EQ(Text(ArgValue::FromPointer(shorts.data(), shortArray)), "abcd");
  const std::string ints = Block(2, std::string("ab\0\0cdef", 8));  // stops at the first zero byte
  const auto intArray = ValueType(Code(ValueType::Int) | kArrayFlag);
  EXPECT_EQ(Text(ArgValue::FromPointer(ints.data(), intArray)), "ab");
  const std::string doubles = Block(1, std::string("12345678abc"));  // 1 element of 8 bytes
  const auto doubleArray = ValueType(Code(ValueType::Double) | kArrayFlag);
  EXPECT_EQ(Text(ArgValue::FromPointer(doubles.data(), doubleArray)), "12345678");
  const std::string noBytes = Block(0, std::string("abc"));
  // A count of 0 gives nullptr even though data follows the header.
  EXPECT_EQ(ToText(ArgValue::FromPointer(noBytes.data(), ValueType::ByteSet)), nullptr);
  const auto textArray = ValueType(Code(ValueType::Text) | kArrayFlag);
  // A Text array gives nullptr even when the block holds data.
  EXPECT_EQ(ToText(ArgValue::FromPointer(shorts.data(), textArray)), nullptr);
}

}  // namespace
}  // namespace values
