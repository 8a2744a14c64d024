/*
 * Checks the conversion of day serials (whole days counted from 1899-12-30 plus a fraction of a
 * day) into date and time texts, weekdays and the current moment. DateTimeText returns GBK, so
 * each text goes through GbkToUtf8 before it is compared with the UTF-8 literals. Now is tested
 * with its clock and the TZ zone swapped out, then both are put back.
 */
#include "values/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "values/gbk.h"

namespace values {
namespace {

// One row of kTextCases: a serial and its texts for format 1 (date and time, with the fields after
// the last non-zero one dropped), format 2 (date only) and format 3 (time only).
struct TextCase {
  const char* name;
  double value;
  const char* format1;
  const char* format2;
  const char* format3;
};

// 47106 seconds is 13 h 5 min 6 s (46800 + 300 + 6). A negative serial takes its date from the
// whole part and its time from the size of the fraction, so -1.25 is day -1 (1899-12-29) at 6
// o'clock, not day -2 at 18. Time rounds to the nearest second, so 86399.6 s carries into the next
// day. Day 60 is 1900-02-28 and day 61 is 1900-03-01.
const TextCase kTextCases[] = {
    {"noon", 41765.5, "2014年5月6日12时", "2014年5月6日", "12时0分0秒"},
    {"all fields", 41765 + 47106 / 86400.0, "2014年5月6日13时5分6秒", "2014年5月6日", "13时5分6秒"},
    {"no seconds", 41765 + 47100 / 86400.0, "2014年5月6日13时5分", "2014年5月6日", "13时5分0秒"},
    {"minutes after midnight", 41765 + 300 / 86400.0, "2014年5月6日0时5分", "2014年5月6日", "0时5分0秒"},
    {"seconds after midnight", 41765 + 9 / 86400.0, "2014年5月6日0时0分9秒", "2014年5月6日", "0时0分9秒"},
    {"day 0", 0, "1899年12月30日", "1899年12月30日", "0时0分0秒"},
    {"negative", -1.25, "1899年12月29日6时", "1899年12月29日", "6时0分0秒"},
    {"clamped high", 3000000, "9999年12月31日", "9999年12月31日", "0时0分0秒"},
    {"clamped low", -1e9, "100年1月1日", "100年1月1日", "0时0分0秒"},
    {"rounds into the next day", 41765 + 86399.6 / 86400.0, "2014年5月7日", "2014年5月7日", "0时0分0秒"},
    {"no 1900-02-29", 60, "1900年2月28日", "1900年2月28日", "0时0分0秒"},
    {"day after", 61, "1900年3月1日", "1900年3月1日", "0时0分0秒"},
    {"leap day 2000", 36585, "2000年2月29日", "2000年2月29日", "0时0分0秒"},
    {"plus infinity clamps", std::numeric_limits<double>::infinity(), "9999年12月31日", "9999年12月31日",
     "0时0分0秒"},
    {"minus infinity clamps", -std::numeric_limits<double>::infinity(), "100年1月1日", "100年1月1日",
     "0时0分0秒"},
    {"NaN counts as 0", std::numeric_limits<double>::quiet_NaN(), "1899年12月30日", "1899年12月30日",
     "0时0分0秒"},
};

TEST(DateTimeText, Table) {
  for (const auto& c : kTextCases) {
    EXPECT_EQ(GbkToUtf8(DateTimeText(c.value, 1)), c.format1) << c.name;
    EXPECT_EQ(GbkToUtf8(DateTimeText(c.value, 2)), c.format2) << c.name;
    EXPECT_EQ(GbkToUtf8(DateTimeText(c.value, 3)), c.format3) << c.name;
  }
}

// Formats below 1 act as 1 and formats above 3 act as 3, the int32 maximum included.
TEST(DateTimeText, FormatClamps) {
  EXPECT_EQ(DateTimeText(41765.5, 0), DateTimeText(41765.5, 1));
  EXPECT_EQ(DateTimeText(41765.5, -5), DateTimeText(41765.5, 1));
  EXPECT_EQ(DateTimeText(41765.5, 4), DateTimeText(41765.5, 3));
  EXPECT_EQ(DateTimeText(41765.5, std::numeric_limits<std::int32_t>::max()), DateTimeText(41765.5, 3));
}

// Weekday numbers run from 1 for Sunday to 7 for Saturday. -1.25 gives the same day as -1, so the
// fraction is dropped toward zero.
TEST(Weekday, Table) {
  EXPECT_EQ(Weekday(41765.5), 3);  // a Tuesday
  EXPECT_EQ(Weekday(0), 7);        // a Saturday
  EXPECT_EQ(Weekday(1), 1);        // a Sunday
  EXPECT_EQ(Weekday(-1), 6);       // a Friday
  EXPECT_EQ(Weekday(-1.25), 6);
}

std::time_t FixedClock() { return 1399381506; }  // 2014-05-06 13:05:06 UTC

// TZ is saved, set and restored with tzset after each change, and the clock is swapped back, so
// later tests see an unchanged process. The 8 * 3600 seconds shift the same instant by the zone's
// offset.
TEST(Now, ReadsTheClockInLocalTime) {
  const char* previousTz = std::getenv("TZ");
  const std::string saved = previousTz ? previousTz : "";
  setenv("TZ", "UTC0", 1);
  tzset();
  const ClockFunction previous = SetClockForTesting(FixedClock);
  EXPECT_EQ(Now(), 41765 + 47106 / 86400.0);
  setenv("TZ", "CST-8", 1);  // China Standard Time, eight hours ahead
  tzset();
  EXPECT_EQ(Now(), 41765 + (47106 + 8 * 3600) / 86400.0);
  SetClockForTesting(previous);
  if (previousTz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

// Now carries whole seconds only: its fraction times 86400 lies within 1e-4 of an integer. Any
// moment after 2014-05-06 is above 41765.
TEST(Now, HasNoFractionOfASecond) {
  const double now = Now();
  const double seconds = (now - std::floor(now)) * 86400;
  EXPECT_NEAR(seconds, std::round(seconds), 1e-4);
  EXPECT_GT(now, 41765);
}

}  // namespace
}  // namespace values
