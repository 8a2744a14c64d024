// FormatNumber and ToNumber against the standard library on the same 100 000
// varied inputs: FormatNumber (2 decimals) against snprintf "%.13g", ToNumber
// against strtod.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "values/format_number.h"
#include "values/memory.h"
#include "values/to_number.h"

namespace {

constexpr std::size_t kInputCount = 100000;

// Values as the program meets them: temperatures, humidities, pressures and
// some far larger and smaller magnitudes, of both signs.
const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(20140506);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 9);
    std::vector<double> v;
    v.reserve(kInputCount);
    for (std::size_t i = 0; i < kInputCount; ++i) {
      double x = mantissa(random);
      for (int e = exponent(random); e > 0; --e) x *= 10;
      for (int e = exponent(random); e < 0; ++e) x /= 10;
      v.push_back(i % 3 == 0 ? -x : x);
    }
    return v;
  }();
  return values;
}

// The same text in GBK full-width characters, as a Chinese input method
// types it: every printable ASCII character c becomes 0xA3, c + 0x80.
std::string FullWidth(const char* ascii) {
  std::string out;
  for (const char* p = ascii; *p; ++p) {
    out.push_back('\xA3');
    out.push_back(static_cast<char>(*p + 0x80));
  }
  return out;
}

// The texts a user types: the same values written with 1 to 17 digits;
// one in sixteen in full-width characters, one in sixteen followed by a unit
// or other text.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    static const char* const kTrailing[] = {" kPa", "%", "abc", "\xA1\xE6" /* ℃ */};
    std::vector<std::string> t;
    t.reserve(kInputCount);
    char buffer[64];
    int digits = 1;
    std::size_t i = 0;
    for (double x : Values()) {
      std::snprintf(buffer, sizeof buffer, "%.*g", digits, x);
      if (i % 16 == 5)
        t.push_back(FullWidth(buffer));
      else if (i % 16 == 11)
        t.push_back(buffer + std::string(kTrailing[i / 16 % 4]));
      else
        t.emplace_back(buffer);
      digits = digits % 17 + 1;
      ++i;
    }
    return t;
  }();
  return texts;
}

void BM_FormatNumber(benchmark::State& state) {
  const auto& values = Values();
  for (auto _ : state) {
    for (double x : values) {
      char* text = values::FormatNumber(x, 2, false);
      benchmark::DoNotOptimize(text);
      values::FreeBlock(text);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatNumber);

// The text alone, into a buffer; FormatNumber also rounds, and copies the
// text to the heap.
void BM_Snprintf13g(benchmark::State& state) {
  const auto& values = Values();
  char buffer[64];
  for (auto _ : state) {
    for (double x : values) {
      std::snprintf(buffer, sizeof buffer, "%.13g", x);
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_Snprintf13g);

void BM_ToNumber(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state)
    for (const std::string& t : texts) benchmark::DoNotOptimize(values::TextToNumber(t.c_str()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ToNumber);

void BM_Strtod(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state)
    for (const std::string& t : texts) benchmark::DoNotOptimize(std::strtod(t.c_str(), nullptr));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_Strtod);

}  // namespace
