// The yardstick of scripts/convert_speed.sh: the work a file conversion
// cannot avoid, timed on its own. The file (as the script writes it: a header
// line, then "sample,rh,temperature,pressure" records of plain numbers) is
// loaded and split first, untimed; then, per record, the three numbers are
// read with TextToNumber, the press is computed, and its sixteen results are
// formatted with FormatNumber, as the window and rorimet-convert do.
//
// Usage: rorimet_convert_yardstick FILE
// Prints: "records N", "seconds S", "ns_per_record R".

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "humidity/press.h"
#include "values/format_number.h"
#include "values/memory.h"
#include "values/to_number.h"

namespace {

constexpr int kMeasure = static_cast<int>(humidity::GivenMeasure::RelativeHumidity);
constexpr int kUnit = static_cast<int>(humidity::PressureUnit::MPa);
constexpr std::size_t kNumberFields = 3;  // rh, temperature, pressure

// Cuts the loaded text into zero-terminated fields in place and returns the
// three number fields of every record after the header.
std::vector<const char*> NumberFields(std::string& text) {
  std::vector<const char*> fields;
  std::size_t line = 0, field = 0;
  const char* start = text.data();
  for (char& c : text) {
    if (c != ',' && c != '\n') continue;
    const bool endOfLine = c == '\n';
    c = '\0';
    if (line > 0 && field >= 1 && field <= kNumberFields) fields.push_back(start);
    start = &c + 1;
    field = endOfLine ? 0 : field + 1;
    line += endOfLine;
  }
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<const char*> fields = NumberFields(text);
  const std::size_t records = fields.size() / kNumberFields;

  std::size_t checksum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t r = 0; r < records; ++r) {
    humidity::PressInput input;
    input.measure = kMeasure;
    input.value = values::TextToNumber(fields[r * kNumberFields]);
    input.temperature = values::TextToNumber(fields[r * kNumberFields + 1]);
    input.pressure = values::TextToNumber(fields[r * kNumberFields + 2]);
    input.pressureUnit = kUnit;
    input.direction = humidity::PressureDirection::CurrentToStandard;
    const humidity::PressResult press = humidity::computePress(input, humidity::HumidityState{});
    for (const humidity::GroupResults* group : {&press.standard, &press.working}) {
      for (std::size_t row = 0; row < humidity::kResultRowCount; ++row) {
        char* t = values::FormatNumber(group->rows[row].value, humidity::kResultDecimals[row], false);
        checksum += static_cast<unsigned char>(t[0]);
        values::FreeBlock(t);
      }
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("records %zu\nseconds %.3f\nns_per_record %.0f\nchecksum %zu\n", records, elapsed.count(),
              records ? elapsed.count() * 1e9 / static_cast<double>(records) : 0.0, checksum);
  return 0;
}
