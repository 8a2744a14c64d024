/*
 * Converts between date-time values, counted in days and day fractions from day 0, and calendar
 * fields, and builds the Now, Weekday and DateTimeToText commands on that conversion.
 * SplitDateTime rounds to the second, splits off the day number and the time, and reads the date
 * through the days-since-1970 conversion shifted by kEpochOffset; MakeDateTime goes the other way.
 * Now reads a replaceable clock, so a test can fix the time.
 */
#include "values/date_time.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "values/command_frame.h"
#include "values/commands.h"
#include "values/memory.h"

namespace values {
namespace {

// 年 月 日 时 分 秒 in GBK.
constexpr char kYear[] = "\xc4\xea";
constexpr char kMonth[] = "\xd4\xc2";
constexpr char kDay[] = "\xc8\xd5";
constexpr char kHour[] = "\xca\xb1";
constexpr char kMinute[] = "\xb7\xd6";
constexpr char kSecond[] = "\xc3\xeb";

// Half a second as a fraction of a day, 1 / (2 * 86400); adding it before truncating rounds times
// to the nearest second.
constexpr double kHalfSecond = 1.0 / 172800.0;
constexpr int kSecondsPerDay = 86400;
// Days from 1970-01-01 back to day 0, 1899-12-30.
constexpr long kEpochOffset = 25569;

std::time_t SystemClock() { return std::time(nullptr); }
ClockFunction g_clock = SystemClock;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long DaysFromCivil(long y, int m, int d) {
  // Years are counted from March, so a leap day falls at the end of the counted year, and January
  // and February belong to the year before.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, DateTimeFields& f) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  f.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  f.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  f.year = static_cast<int>(yoe + era * 400 + (f.month <= 2));
}

// Joins each number with the unit text that follows it; 16 chars fit any int.
std::string Fields(std::initializer_list<std::pair<int, const char*>> parts) {
  std::string text;
  char number[16];
  for (const auto& [value, unit] : parts) {
    std::snprintf(number, sizeof number, "%d", value);
    text += number;
    text += unit;
  }
  return text;
}

}  // namespace

DateTimeFields SplitDateTime(double d) {
  if (std::isnan(d)) d = 0.0;
  if (d > kLastDateTime) d = kLastDateTime;
  if (d < kFirstDateTime) d = kFirstDateTime;
  // Rounding moves away from zero because the day is truncated and the time is read from the
  // magnitude. For example, -1.25 gives day -1 at 06:00, and 1.5 gives day 1 at 12:00.
  const double rounded = d > 0 ? d + kHalfSecond : d - kHalfSecond;
  const long dayNumber = static_cast<long>(std::trunc(rounded));
  const double magnitude = std::fabs(rounded);
  int seconds = static_cast<int>(std::trunc((magnitude - std::floor(magnitude)) * kSecondsPerDay));
  // Guards against a floating-point product reaching a whole day.
  if (seconds >= kSecondsPerDay) seconds = kSecondsPerDay - 1;

  DateTimeFields f;
  CivilFromDays(dayNumber - kEpochOffset, f);
  f.hour = seconds / 3600;
  f.minute = seconds / 60 % 60;
  f.second = seconds % 60;
  // For example, day 1 gives 1 (Sunday), day 0 gives 7, and day -1 gives ((-1) + 7) % 7 = 6.
  const long w = ((dayNumber % 7) + 7) % 7;  // day 0 is a Saturday, day 1 a Sunday
  f.weekday = w == 0 ? 7 : static_cast<int>(w);
  return f;
}

double MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  const long dayNumber = DaysFromCivil(year, month, day) + kEpochOffset;
  // For example, 1970-01-01 12:00:00 gives 0 + 25569 + 0.5 = 25569.5.
  return static_cast<double>(dayNumber) + (hour * 3600 + minute * 60 + second) / double(kSecondsPerDay);
}

ClockFunction SetClockForTesting(ClockFunction clock) {
  ClockFunction previous = g_clock;
  // A null clock restores the system clock; the previous clock is returned so a test can put it
  // back.
  g_clock = clock ? clock : SystemClock;
  return previous;
}

double Now() {
  const std::time_t now = g_clock();
  std::tm local{};
  // A failed local-time conversion yields day 0.
  if (!localtime_r(&now, &local)) return 0.0;
  return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

int Weekday(double dateTime) { return SplitDateTime(dateTime).weekday; }

std::string DateTimeText(double dateTime, std::int32_t format) {
  const DateTimeFields f = SplitDateTime(dateTime);
  const std::string date = Fields({{f.year, kYear}, {f.month, kMonth}, {f.day, kDay}});
  const std::string fullTime = Fields({{f.hour, kHour}, {f.minute, kMinute}, {f.second, kSecond}});
  // Any format at or above TimeOnly gives the time alone. Other formats drop trailing zero fields,
  // so 12:30:00 prints the date, hour and minute, and midnight prints the date only.
  if (format >= static_cast<std::int32_t>(DateTimeFormat::TimeOnly)) return fullTime;
  if (format == static_cast<std::int32_t>(DateTimeFormat::DateOnly)) return date;
  if (f.second != 0) return date + fullTime;
  if (f.minute != 0) return date + Fields({{f.hour, kHour}, {f.minute, kMinute}});
  if (f.hour != 0) return date + Fields({{f.hour, kHour}});
  return date;
}

void NowCommand(ArgValue* result, int, const ArgValue*) { frame::SetDateTime(result, Now()); }

void WeekdayCommand(ArgValue* result, int argc, const ArgValue* args) {
  frame::SetInt(result, Weekday(frame::Arg(argc, args, 0).AsDouble()));
}

void DateTimeToTextCommand(ArgValue* result, int argc, const ArgValue* args) {
  const ArgValue format = frame::Arg(argc, args, 1);
  // An omitted format argument means DateAndTime.
  const std::int32_t chosen =
      format.IsPresent() ? format.AsInt() : static_cast<std::int32_t>(DateTimeFormat::DateAndTime);
  const std::string text = DateTimeText(frame::Arg(argc, args, 0).AsDouble(), chosen);
  frame::SetText(result, CopyTextResult(text.c_str()));
}

}  // namespace values
