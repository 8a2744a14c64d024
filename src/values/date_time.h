#pragma once
// Date-times: doubles counting days since 1899-12-30 00:00 local time (day 0,
// a Saturday); the fraction of the absolute value is the time of day.

#include <cstdint>
#include <ctime>
#include <string>

namespace values {

/// The valid range: 0100-01-01 to 9999-12-31 00:00.
inline constexpr double kFirstDateTime = -657434.0;
inline constexpr double kLastDateTime = 2958465.0;

struct DateTimeFields {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 7;  // 1 = Sunday … 7 = Saturday
};

/// Clamps to the valid range (infinities too; NaN counts as 0), rounds to the
/// nearest second and splits into proleptic Gregorian calendar fields.
DateTimeFields SplitDateTime(double dateTime);

/// The date-time of a local calendar date and time of day.
double MakeDateTime(int year, int month, int day, int hour, int minute, int second);

/// The system clock in whole seconds; tests replace it. Null restores it.
using ClockFunction = std::time_t (*)();
ClockFunction SetClockForTesting(ClockFunction clock);

/// The local wall-clock time as a date-time, in whole seconds.
double Now();
/// 1 = Sunday … 7 = Saturday.
int Weekday(double dateTime);

/// Text formats of DateTimeToText; other counts clamp into this range.
enum class DateTimeFormat : std::int32_t { DateAndTime = 1, DateOnly = 2, TimeOnly = 3 };

/// "2014年5月6日13时5分" and the like (GBK): format 1 drops zero time fields
/// from the right (midnight shows the date alone), format 2 the date, format 3
/// the time with all three fields.
std::string DateTimeText(double dateTime, std::int32_t format);

}  // namespace values
