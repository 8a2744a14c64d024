// Reading the program's embedded form block, as start-up does once.

#include <benchmark/benchmark.h>

#include "app/form_block.h"
#include "forms/description/form_block.h"

namespace {

// Parse, check every record, copy each item list and relocate its handlers.
void BM_LoadFormBlock(benchmark::State& state) {
  const auto bytes = app::FormBlockBytes();
  for (auto _ : state) {
    forms::FormBlock block = forms::LoadFormBlock(bytes);
    benchmark::DoNotOptimize(block.WindowCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadFormBlock);

}  // namespace
