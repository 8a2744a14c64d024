#include "values/call_command.h"

#include <gtest/gtest.h>

#include <string>

#include "values/gbk.h"
#include "values/owned_text.h"

namespace values {
namespace {

std::string TextOf(const ArgValue& result) {
  return std::string(OwnedText(static_cast<char*>(result.AsPointer())).view());
}

TEST(CallCommand, EveryCommandOfTheProgram) {
  const ArgValue now = CallCommand(CommandIndex::Now, {});
  EXPECT_GT(now.AsDouble(), 41765.0);

  const ArgValue weekday = CallCommand(CommandIndex::Weekday, {ArgValue::FromDateTime(41765.5)});
  EXPECT_EQ(weekday.low, 3u);
  EXPECT_EQ(weekday.high, 0u);

  EXPECT_EQ(TextOf(CallCommand(CommandIndex::ToText, {ArgValue::FromDouble(0.1)})), "0.1");
  EXPECT_EQ(CallCommand(CommandIndex::ToNumber, {ArgValue::FromText("12.5")}).AsDouble(), 12.5);
  EXPECT_EQ(TextOf(CallCommand(CommandIndex::FormatNumber,
                               {ArgValue::FromDouble(1234.5678), ArgValue::FromInt(2), ArgValue::FromBool(true)})),
            "1,234.57");
  EXPECT_EQ(CallCommand(CommandIndex::Power, {ArgValue::FromDouble(10), ArgValue::FromDouble(2)}).AsDouble(), 100.0);
  EXPECT_EQ(CallCommand(CommandIndex::NaturalLog, {ArgValue::FromDouble(1)}).AsDouble(), 0.0);
  EXPECT_EQ(GbkToUtf8(TextOf(CallCommand(CommandIndex::DateTimeToText,
                                         {ArgValue::FromDateTime(41765.5), ArgValue{}}))),
            "2014年5月6日12时");
  EXPECT_EQ(GbkToUtf8(TextOf(CallCommand(CommandIndex::DateTimeToText,
                                         {ArgValue::FromDateTime(41765.5), ArgValue::FromInt(3)}))),
            "12时0分0秒");
}

TEST(CallCommand, ResultRecordLeavesTheTypeWordAlone) {
  const ArgValue r = CallCommand(CommandIndex::Power, {ArgValue::FromDouble(2), ArgValue::FromDouble(0.5)});
  EXPECT_EQ(r.type, ValueType::Omitted);
  EXPECT_EQ(r.AsDouble(), 1.4142135623730951);  // both words filled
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
  const Command previous = RegisterCommand(CommandIndex::LoadWindow, nullptr);
  const ArgValue r = CallCommand(CommandIndex::LoadWindow, {ArgValue{}, ArgValue{}, ArgValue::FromBool(true)});
  EXPECT_EQ(r.low, 0u);
  EXPECT_EQ(r.high, 0u);
  RegisterCommand(CommandIndex::LoadWindow, previous);
}

}  // namespace
}  // namespace values
