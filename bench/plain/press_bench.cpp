// The arithmetic of a press of "计算" against the formatting of its results:
// computePress over varied presses (every measure, every pressure unit,
// every direction), carrying the state from one press to the next as the
// program does, and FormatNumber of the numbers those presses write, with
// the decimals of their rows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "humidity/press.h"
#include "values/format_number.h"
#include "values/memory.h"

namespace {

using humidity::PressInput;
using humidity::PressureDirection;

constexpr int kVariantsPerCase = 16;  // presses per (measure, unit, direction)

// Values as an engineer enters them, in the unit of each measure, in
// GivenMeasure order: dew point ℃, %, ppm, g/m3, mg/m3, g/Kg.
struct Range {
  double low, high;
};
constexpr Range kValueRanges[humidity::kMeasureCount] = {
    {-60, 40}, {1, 100}, {1, 50000}, {0.01, 40}, {10, 40000}, {0.01, 40}};
// Gauge pressures in PressureUnit order: MPa, bar, mbar, Pa.
constexpr Range kPressureRanges[humidity::kPressureUnitCount] = {{0, 4}, {0, 40}, {0, 40000}, {0, 4000000}};
constexpr Range kTemperatures = {-40, 60};
constexpr PressureDirection kDirections[] = {PressureDirection::CurrentToStandard,
                                             PressureDirection::StandardToCurrent, PressureDirection::None};

/// Every measure with every unit and every direction, kVariantsPerCase
/// times with different numbers, interleaved so that consecutive presses
/// differ in all three.
const std::vector<PressInput>& Presses() {
  static const std::vector<PressInput> presses = [] {
    std::mt19937_64 random(20140506);
    auto draw = [&random](Range r) { return std::uniform_real_distribution<double>(r.low, r.high)(random); };
    std::vector<PressInput> v;
    for (int variant = 0; variant < kVariantsPerCase; ++variant)
      for (int k = 0; k < humidity::kMeasureCount; ++k)
        for (int u = 0; u < humidity::kPressureUnitCount; ++u)
          for (PressureDirection d : kDirections) {
            PressInput in;
            in.measure = k;
            in.value = draw(kValueRanges[k]);
            in.temperature = draw(kTemperatures);
            in.direction = d;
            in.pressureUnit = u;
            in.pressure = draw(kPressureRanges[u]);
            v.push_back(in);
          }
    return v;
  }();
  return presses;
}

/// What those presses give, one after another from the program's first
/// state.
const std::vector<humidity::PressResult>& Results() {
  static const std::vector<humidity::PressResult> results = [] {
    std::vector<humidity::PressResult> v;
    humidity::HumidityState state;
    for (const PressInput& in : Presses()) {
      v.push_back(humidity::computePress(in, state));
      state = v.back().state;
    }
    return v;
  }();
  return results;
}

void BM_Conversion(benchmark::State& state) {
  const auto& presses = Presses();
  humidity::HumidityState carried;
  std::size_t i = 0;
  for (auto _ : state) {
    const humidity::PressResult result = humidity::computePress(presses[i], carried);
    benchmark::DoNotOptimize(result);
    carried = result.state;
    if (++i == presses.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Conversion);

void FormatGroup(const humidity::GroupResults& group) {
  for (std::size_t row = 0; row < humidity::kResultRowCount; ++row) {
    if (!group.rows[row].written) continue;
    char* text = values::FormatNumber(group.rows[row].value, humidity::kResultDecimals[row], false);
    benchmark::DoNotOptimize(text);
    values::FreeBlock(text);
  }
}

// The texts of the rows a press writes: sixteen, or the eight of the
// standard group when no direction is checked (as in a third of the presses
// above, and of BM_Conversion's).
void BM_FormatPress16(benchmark::State& state) {
  const auto& results = Results();
  std::size_t i = 0;
  for (auto _ : state) {
    FormatGroup(results[i].standard);
    FormatGroup(results[i].working);
    if (++i == results.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatPress16);

}  // namespace
