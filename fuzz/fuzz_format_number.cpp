// Bytes as a double, a count of decimals and a thousands flag for
// FormatNumber: no crash, no sanitizer report. For a finite value written
// without decimals, ToNumber of the text gives the value cut to 13
// significant digits (the 17-digit decimal cut by its fourteenth digit); with
// decimals, the rounded value cut the same way.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "values/format_number.h"
#include "values/memory.h"
#include "values/to_number.h"

namespace {

// The expected value, by an independent route: printf's 17 digits, cut.
double CutTo13Digits(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.16e", std::fabs(x));  // d.dddddddddddddddde±XX
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 16);
  int exponent = std::atoi(std::strchr(text, 'e') + 1);
  const bool up = digits[13] >= '5';
  digits.resize(13);
  if (up) {
    int i = 12;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) ++digits[i];
    else digits = "1" + digits.substr(0, 12), ++exponent;
  }
  const std::string rebuilt = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
  const double value = values::TextToNumber(rebuilt.c_str());
  return x < 0 ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  double value;
  std::memcpy(&value, data, 8);
  std::int16_t decimals = 0;  // counts of the int16 range keep the fill within memory
  if (size >= 10) std::memcpy(&decimals, data + 8, 2);
  const bool thousands = size >= 11 && (data[10] & 1);

  char* withDecimals = values::FormatNumber(value, size >= 10 ? std::optional<std::int32_t>(decimals) : std::nullopt,
                                            thousands);
  if (!withDecimals || !*withDecimals) std::abort();
  // Read back without its commas, the rounded text gives the rounded value
  // cut to 13 digits: the zero fill and the grouping add no value.
  if (size >= 10) {
    const double rounded = values::RoundToDecimals(value, decimals);
    std::string ungrouped;
    for (const char* p = withDecimals; *p; ++p)
      if (*p != ',') ungrouped.push_back(*p);
    if (std::isfinite(rounded) && values::TextToNumber(ungrouped.c_str()) != CutTo13Digits(rounded)) {
      std::fprintf(stderr, "rounded: %.17g with %d -> %s\n", value, decimals, withDecimals);
      std::abort();
    }
  }
  values::FreeBlock(withDecimals);

  char* plain = values::FormatNumber(value, std::nullopt, false);
  if (std::isfinite(value)) {
    const double read = values::TextToNumber(plain);
    if (read != CutTo13Digits(value)) {
      std::fprintf(stderr, "round trip: %.17g -> %s -> %.17g\n", value, plain, read);
      std::abort();
    }
  }
  values::FreeBlock(plain);
  return 0;
}
