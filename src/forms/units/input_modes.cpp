/*
 * Supports the edit-box input modes. InputModeAccepts filters each typed character by mode.
 * InputModeRewrite normalizes text when the box loses focus: integers are read with saturation and
 * clamped to the mode's range, reals are printed with a fixed digit count, and dates are reparsed
 * and reformatted. ReadDateTimeText builds a date-time from the runs of digits in loose text. Both
 * parsers pass their input through NormalizeFullWidth first.
 */
#include "forms/units/input_modes.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "values/date_time.h"
#include "values/number_text.h"
#include "values/to_number.h"

namespace forms {
namespace {

bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }

// Leading white space, a sign and digits, saturating at the 64-bit range.
std::int64_t ReadInteger(const std::string& gbk) {
  // Full-width characters are normalized first, so the byte tests below see plain ASCII digits and
  // signs.
  const std::string text = values::NormalizeFullWidth(gbk.c_str(), false);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // kLimit is 2^63, the magnitude of the smallest int64.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;  // |INT64_MIN|
  std::uint64_t magnitude = 0;
  for (; i < text.size() && IsDigit(static_cast<unsigned char>(text[i])); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
    // The check stops magnitude * 10 + digit from passing kLimit; "99999999999999999999" saturates
    // to the int64 maximum, or to the minimum with '-'.
    if (magnitude > (kLimit - digit) / 10) {
      magnitude = kLimit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  // A magnitude of exactly kLimit is the int64 minimum when negative and is saturated to the
  // maximum otherwise. Text with no digits reads as 0.
  if (negative) return magnitude >= kLimit ? std::numeric_limits<std::int64_t>::min()
                                           : -static_cast<std::int64_t>(magnitude);
  return magnitude >= kLimit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(magnitude);
}

// Byte mode turns "300" into "255" and "-5" into "0".
std::string IntegerText(std::int64_t value, std::int64_t low, std::int64_t high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return std::to_string(value);
}

std::string RealText(double value, int digits) {
  char buffer[values::kNumberTextCapacity];
  const values::NumberText written = values::WriteNumberText(value, digits, false, buffer);
  return std::string(buffer, written.length);
}

std::string DateTimeRewrite(const std::string& text) {
  const auto dateTime = ReadDateTimeText(text);
  // Text that does not parse, or that gives exactly 0.0, becomes empty text.
  if (!dateTime || *dateTime == 0.0) return {};
  return values::DateTimeText(*dateTime, static_cast<std::int32_t>(values::DateTimeFormat::DateAndTime));
}

std::string Rewrite(int mode, const std::string& text) {
  using namespace inputmode;
  switch (mode) {
    case kByte: return IntegerText(ReadInteger(text), 0, 255);
    case kShort: return IntegerText(ReadInteger(text), -32768, 32767);
    case kInt:
      return IntegerText(ReadInteger(text), std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max());
    case kLong:
      return IntegerText(ReadInteger(text), std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max());
    // Single mode rounds through float before printing 6 digits; double mode prints 13.
    case kSingle: return RealText(static_cast<float>(values::TextToNumber(text.c_str())), 6);
    case kDouble: return RealText(values::TextToNumber(text.c_str()), 13);
    case kDateTime: return DateTimeRewrite(text);
    default: return text;
  }
}

}  // namespace

bool InputModeAccepts(int mode, std::uint32_t charCode) {
  using namespace inputmode;
  // Control characters are always accepted, so editing keys pass in every mode.
  if (charCode < 32) return true;
  const bool digit = IsDigit(charCode);
  switch (mode) {
    case kByte: return digit;
    case kSignedDigits:
    case kShort:
    case kInt:
    // '-' is accepted at any position; ReadInteger only honours a sign before the digits.
    case kLong: return digit || charCode == '-';
    case kDecimalKeys:
    case kSingle:
    case kDouble: return digit || charCode == '-' || charCode == '.';
    default: return true;
  }
}

std::optional<std::string> InputModeRewrite(int mode, const std::string& gbkText) {
  // Only modes from kByte to kDateTime by number are rewritten; others keep the text.
  if (mode < inputmode::kByte || mode > inputmode::kDateTime) return std::nullopt;
  std::string next = Rewrite(mode, gbkText);
  // A numeric result of "0" is shown as empty, so "abc" in int mode clears the box.
  if (mode != inputmode::kDateTime && next == "0") next.clear();
  // Returns nullopt for unchanged text, so callers skip SetText and the change event.
  if (next == gbkText) return std::nullopt;
  return next;
}

std::optional<double> ReadDateTimeText(const std::string& gbkText) {
  const std::string text = values::NormalizeFullWidth(gbkText.c_str(), false);
  std::vector<long> numbers;
  bool timeFirst = false;  // the first separator is ':' or 时 (a time alone)
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsDigit(c)) {
      long n = 0;
      while (i < text.size() && IsDigit(static_cast<unsigned char>(text[i]))) {
        // Once n reaches 100000 it stops growing, so a long run of digits stays bounded and still
        // fails the range checks below.
        if (n < 100000) n = n * 10 + (text[i] - '0');
        ++i;
      }
      numbers.push_back(n);
      // Only the separator right after the first number decides between a time alone and a date.
      if (numbers.size() == 1 && i < text.size()) {
        // "\xCA\xB1" 时 (hour)
        timeFirst = text[i] == ':' || text.compare(i, 2, "\xCA\xB1") == 0;
      }
      continue;
    }
    // A byte of 0x80 or more starts a two-byte character and is skipped as a pair; any other
    // non-digit skips one byte.
    i += c >= 0x80 && i + 1 < text.size() ? 2 : 1;
  }
  if (numbers.size() > 6) return std::nullopt;
  // A time alone keeps these date fields; missing time fields stay 0.
  long year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  if (timeFirst) {
    // A time alone needs two or three numbers: "12:30" reads as 12:30:00.
    if (numbers.size() < 2 || numbers.size() > 3) return std::nullopt;
    hour = numbers[0];
    minute = numbers[1];
    if (numbers.size() == 3) second = numbers[2];
  } else {
    // A date needs at least year, month and day; numbers four to six give hour, minute and second.
    if (numbers.size() < 3) return std::nullopt;
    year = numbers[0];
    month = numbers[1];
    day = numbers[2];
    if (numbers.size() > 3) hour = numbers[3];
    if (numbers.size() > 4) minute = numbers[4];
    if (numbers.size() > 5) second = numbers[5];
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February has 29 days only in leap years, so day 29 of month 2 in a non-leap year fails.
    const int monthDays = month == 2 && !leap ? 28 : kDays[month - 1];
    if (day > monthDays) return std::nullopt;
  }
  // Parts are read as non-negative digit runs, so only the upper bounds need checking here.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return values::MakeDateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                              static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
}

}  // namespace forms
