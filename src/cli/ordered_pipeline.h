#pragma once
// Blocks of work converted on several threads and handed back in the order
// they were read: the calling thread reads a block, workers convert blocks
// as they come, and the calling thread writes each converted block as soon
// as every earlier one has been written. At most a few blocks per worker
// are in flight, so memory stays flat however long the input is.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

/// How many blocks may be read ahead of the writer, per worker.
inline constexpr std::size_t kBlocksInFlightPerWorker = 3;

/// Runs `read`, `convert` and `write` over a stream of blocks.
///
/// - `read(Block&)` fills the next block and returns true, or returns false
///   at the end of the input (or when it met an error it will report itself).
///   It runs on the calling thread only.
/// - `convert(Block&) -> Result` may run on any worker thread; it must not
///   touch state shared with other blocks.
/// - `write(Result&&) -> bool` runs on the calling thread, once per block in
///   the order the blocks were read; false stops the run: no later block is
///   read or written.
///
/// With `workers` 0 or 1 everything runs on the calling thread, one block
/// at a time. Returns false when `write` stopped the run.
template <class Block, class Result, class Read, class Convert, class Write>
bool RunOrdered(unsigned workers, Read&& read, Convert&& convert, Write&& write) {
  if (workers <= 1) {
    Block block;
    while (read(block)) {
      if (!write(convert(block))) return false;
      block = Block();
    }
    return true;
  }

  std::mutex mutex;
  std::condition_variable workReady, resultReady;
  std::deque<std::pair<std::uint64_t, Block>> queue;  // read, not yet taken by a worker
  std::map<std::uint64_t, Result> done;               // converted, not yet written
  bool closing = false;

  auto work = [&] {
    for (;;) {
      std::pair<std::uint64_t, Block> job;
      {
        std::unique_lock lock(mutex);
        workReady.wait(lock, [&] { return closing || !queue.empty(); });
        if (queue.empty()) return;
        job = std::move(queue.front());
        queue.pop_front();
      }
      Result result = convert(job.second);
      {
        std::lock_guard lock(mutex);
        done.emplace(job.first, std::move(result));
      }
      resultReady.notify_all();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(workers);
  for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);

  const std::size_t limit = kBlocksInFlightPerWorker * workers;
  std::uint64_t nextRead = 0, nextWrite = 0;
  bool stopped = false, inputLeft = true;

  // Writes the next block in order, waiting for it when `wait` is set.
  // False when there was nothing to write yet.
  auto writeNext = [&](bool wait) {
    std::optional<Result> result;
    {
      std::unique_lock lock(mutex);
      if (wait) resultReady.wait(lock, [&] { return done.count(nextWrite) != 0; });
      auto found = done.find(nextWrite);
      if (found == done.end()) return false;
      result.emplace(std::move(found->second));
      done.erase(found);
    }
    ++nextWrite;
    if (!write(std::move(*result))) stopped = true;
    return true;
  };

  while (!stopped && (inputLeft || nextWrite < nextRead)) {
    if (inputLeft && nextRead - nextWrite < limit) {
      Block block;
      if (read(block)) {
        {
          std::lock_guard lock(mutex);
          queue.emplace_back(nextRead++, std::move(block));
        }
        workReady.notify_one();
      } else {
        inputLeft = false;
      }
      while (!stopped && nextWrite < nextRead && writeNext(false)) {
      }
    } else {
      writeNext(true);
    }
  }

  {
    std::lock_guard lock(mutex);
    closing = true;
    queue.clear();  // blocks after a stop are never converted or written
  }
  workReady.notify_all();
  for (std::thread& t : threads) t.join();
  return !stopped;
}

/// The threads the process may run on: its CPU affinity, at least 1.
unsigned AvailableCores();

}  // namespace cli
