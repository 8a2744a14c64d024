/*
 * Tests the CallCommand dispatcher: each CommandIndex is called with ArgValue arguments, and the
 * returned ArgValue is checked by its type tag, its low and high words, or the text its pointer
 * refers to. Text results come back as pointers, which TextOf wraps in OwnedText and other tests
 * pass to FreeBlock. RegisterCommand swaps the handler of an index and returns the previous one,
 * so a test that removes a handler puts it back afterwards.
 */
#include "values/call_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values/gbk.h"
#include "values/owned_text.h"
#include "values/to_number.h"

namespace values {
namespace {

// Treats the result's pointer as a char block and copies its text out through OwnedText's view.
std::string TextOf(const ArgValue& result) {
  return std::string(OwnedText(static_cast<char*>(result.AsPointer())).view());
}

TEST(CallCommand, EveryCommandOfTheProgram) {
  // Only a lower bound, because the clock moves between runs.
  const ArgValue now = CallCommand(CommandIndex::Now, {});
  EXPECT_GT(now.AsDouble(), 41765.0);

  // Day count 41765.5 gives a weekday of 3 in the low word, with the high word zero.
  const ArgValue weekday = CallCommand(CommandIndex::Weekday, {ArgValue::FromDateTime(41765.5)});
  EXPECT_EQ(weekday.low, 3u);
  EXPECT_EQ(weekday.high, 0u);

  EXPECT_EQ(TextOf(CallCommand(CommandIndex::ToText, {ArgValue::FromDouble(0.1)})), "0.1");
  EXPECT_EQ(CallCommand(CommandIndex::ToNumber, {ArgValue::FromText("12.5")}).AsDouble(), 12.5);
  // Two decimals with grouping: 1234.5678 rounds up to 1234.57, and a comma is placed before the
  // last three integer digits.
  EXPECT_EQ(TextOf(CallCommand(CommandIndex::FormatNumber,
                               {ArgValue::FromDouble(1234.5678), ArgValue::FromInt(2), ArgValue::FromBool(true)})),
            "1,234.57");
  EXPECT_EQ(CallCommand(CommandIndex::Power, {ArgValue::FromDouble(10), ArgValue::FromDouble(2)}).AsDouble(), 100.0);
  EXPECT_EQ(CallCommand(CommandIndex::NaturalLog, {ArgValue::FromDouble(1)}).AsDouble(), 0.0);
  // The text comes back in GBK and is converted before comparing; a second argument of 3 gives
  // only the time part.
  EXPECT_EQ(GbkToUtf8(TextOf(CallCommand(CommandIndex::DateTimeToText,
                                         {ArgValue::FromDateTime(41765.5), ArgValue{}}))),
            "2014年5月6日12时");
  EXPECT_EQ(GbkToUtf8(TextOf(CallCommand(CommandIndex::DateTimeToText,
                                         {ArgValue::FromDateTime(41765.5), ArgValue::FromInt(3)}))),
            "12时0分0秒");
}

TEST(CallCommand, ResultsCarryTheirType) {
  const ArgValue r = CallCommand(CommandIndex::Power, {ArgValue::FromDouble(2), ArgValue::FromDouble(0.5)});
  // Exact equality, so a result that filled only one word would not match.
  EXPECT_EQ(r.AsDouble(), 1.4142135623730951);  // both words filled
  const ArgValue omitted{};
  const ArgValue number = ArgValue::FromDouble(2);
  struct Case { const char* name; CommandIndex command; std::vector<ArgValue> args; ValueType type; } cases[] = {
      {"Now", CommandIndex::Now, {}, ValueType::DateTime},
      {"Weekday", CommandIndex::Weekday, {ArgValue::FromDateTime(1)}, ValueType::Int},
      {"ToText", CommandIndex::ToText, {number}, ValueType::Text},
      {"ToText, empty", CommandIndex::ToText, {ArgValue::FromText("")}, ValueType::Text},
      {"ToNumber", CommandIndex::ToNumber, {ArgValue::FromText("1")}, ValueType::Double},
      {"FormatNumber", CommandIndex::FormatNumber, {number, omitted, omitted}, ValueType::Text},
      {"Power", CommandIndex::Power, {number, number}, ValueType::Double},
      {"NaturalLog", CommandIndex::NaturalLog, {number}, ValueType::Double},
      {"DateTimeToText", CommandIndex::DateTimeToText, {ArgValue::FromDateTime(1), omitted}, ValueType::Text},
  };
  for (const auto& c : cases) {
    // Uses the count-and-pointer overload, the form a caller without an initializer list would
    // use.
    const ArgValue result = CallCommand(c.command, static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(result.type, c.type) << c.name;
    // Only text results own a block; the other types are left alone.
    if (result.type == ValueType::Text) FreeBlock(result.AsPointer());
  }
}

TEST(CallCommand, AResultHandedOnReadsAsWhatItIs) {
  // A number straight from ToNumber is a number to ToText, not an omitted argument.
  const ArgValue count = CallCommand(CommandIndex::ToNumber, {ArgValue::FromText("2")});
  // ToNumber's result is tagged Double, so ToText formats "2" instead of treating the argument as
  // omitted.
  EXPECT_EQ(TextOf(CallCommand(CommandIndex::ToText, {count})), "2");
  const ArgValue now = CallCommand(CommandIndex::Now, {});
  EXPECT_EQ(ToNumber(now), 0.0);  // a date-time reads as 0, not as its day count
}

TEST(CallCommand, OmittedOptionalsOfFormatNumber) {
  const ArgValue omitted{};
  EXPECT_EQ(TextOf(CallCommand(CommandIndex::FormatNumber, {ArgValue::FromDouble(2.5), omitted, omitted})), "2.5");
  // Grouping only for a low word of exactly 1.
  const ArgValue two{2, 0, ValueType::Bool};
  EXPECT_EQ(TextOf(CallCommand(CommandIndex::FormatNumber, {ArgValue::FromDouble(12345), omitted, two})), "12345");
  // A present count is read from its payload even when it is 0.
  EXPECT_EQ(TextOf(CallCommand(CommandIndex::FormatNumber, {ArgValue::FromDouble(2.5), ArgValue::FromInt(0), omitted})),
            "3");
}

TEST(CallCommand, EmptyTextResultIsNull) {
  const ArgValue r = CallCommand(CommandIndex::ToText, {ArgValue::FromText("")});
  EXPECT_EQ(r.AsPointer(), nullptr);
  FreeBlock(r.AsPointer());  // does nothing
}

TEST(CallCommand, UnregisteredCommandYieldsZero) {
  // Removing the handler makes the call return zero in both words; the old handler is restored
  // afterwards, and because EXPECT does not abort, the restore still runs when a check fails.
  const Command previous = RegisterCommand(CommandIndex::LoadWindow, nullptr);
  const ArgValue r = CallCommand(CommandIndex::LoadWindow, {ArgValue{}, ArgValue{}, ArgValue::FromBool(true)});
  EXPECT_EQ(r.low, 0u);
  EXPECT_EQ(r.high, 0u);
  RegisterCommand(CommandIndex::LoadWindow, previous);
}

}  // namespace
}  // namespace values
