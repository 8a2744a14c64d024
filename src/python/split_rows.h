#pragma once
// The loops of the module over rows: run without the interpreter's lock and,
// above a threshold, split into one contiguous slice per thread.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "cli/ordered_pipeline.h"

namespace rorimet_python {

/// Below this many rows a loop runs on the calling thread: starting threads
/// would cost more than it saves.
inline constexpr std::size_t kSplitRows = 1 << 14;

/// The threads a large loop may use; 0 means the cores the process may run
/// on (cli::AvailableCores).
inline std::atomic<unsigned> gThreads{0};

inline unsigned ThreadsToUse(std::size_t rows) {
  if (rows < kSplitRows) return 1;
  const unsigned wanted = gThreads.load() > 0 ? gThreads.load() : cli::AvailableCores();
  return static_cast<unsigned>(std::min<std::size_t>(wanted, rows / (kSplitRows / 2)));
}

/// The slices [begin, end) of `rows` for `slices` threads, as boundaries.
inline std::vector<std::size_t> SliceBounds(std::size_t rows, unsigned slices) {
  std::vector<std::size_t> bounds(slices + 1);
  for (unsigned s = 0; s <= slices; ++s) bounds[s] = rows * s / slices;
  return bounds;
}

/// Calls work(slice, begin, end) for each slice of SliceBounds(rows, slices),
/// slice 0 on the calling thread, the others on threads of their own. The
/// caller has released the interpreter's lock; `work` must not take it.
template <class Work>
void RunSlices(std::size_t rows, unsigned slices, Work&& work) {
  const std::vector<std::size_t> bounds = SliceBounds(rows, slices);
  std::vector<std::thread> threads;
  for (unsigned s = 1; s < slices; ++s) threads.emplace_back([&, s] { work(s, bounds[s], bounds[s + 1]); });
  work(0u, bounds[0], bounds[1]);
  for (std::thread& t : threads) t.join();
}

}  // namespace rorimet_python
