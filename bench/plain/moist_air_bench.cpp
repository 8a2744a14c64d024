// A full moist-air state from (t, RH, P), every quantity with the wet bulb,
// against one std::exp + std::log pair on the same inputs. The inputs are
// those of bench/moist_air/psychrolib_speed.js, which times psychrolib's
// CalcPsychrometricsFromRelHum on them under Node.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "moist_air/state.h"

namespace {

// t −20…+40 °C in 61 steps, RH 5…95 % in 19 steps, at 101325 Pa: the grid
// the Node script walks too.
struct Input { double t, rh; };
const std::vector<Input>& Inputs() {
  static const std::vector<Input> inputs = [] {
    std::vector<Input> v;
    for (int i = 0; i <= 60; ++i)
      for (int j = 0; j <= 18; ++j) v.push_back({-20.0 + i, 5.0 + 5.0 * j});
    return v;
  }();
  return inputs;
}
constexpr double kPressure = 101325.0;

void BM_MoistAirFullState(benchmark::State& state) {
  const auto& inputs = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& in = inputs[i++ % inputs.size()];
    const moist_air::State s =
        moist_air::Solve({in.t, kPressure, moist_air::Measure::RelativeHumidity, in.rh});
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoistAirFullState);

// The yardstick: one exp and one log of the same inputs.
void BM_MoistAirExpLogPair(benchmark::State& state) {
  const auto& inputs = Inputs();
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& in = inputs[i++ % inputs.size()];
    benchmark::DoNotOptimize(std::exp(in.t * 0.05) + std::log(in.rh));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoistAirExpLogPair);

}  // namespace
