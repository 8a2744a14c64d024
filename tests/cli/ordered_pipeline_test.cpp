// Blocks converted on several threads come back in the order they were
// read, a stop ends the run at once, and only a few blocks are in flight.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "cli/ordered_pipeline.h"

namespace cli {
namespace {

struct PipelineRun {
  std::vector<int> written;
  int read = 0;
  int maxAlive = 0;
  bool completed = false;
};

// Converts blocks 0…count-1 (each block is its number; converting squares
// it after a delay that varies, so workers finish out of order) and stops
// when the writer sees `stopAt`.
PipelineRun RunBlocks(unsigned workers, int count, int stopAt = -1) {
  PipelineRun run;
  std::atomic<int> alive = 0, maxAlive = 0;
  run.completed = RunOrdered<int, int>(
      workers,
      [&](int& block) {
        if (run.read == count) return false;
        block = run.read++;
        const int now = ++alive;
        int seen = maxAlive.load();
        while (now > seen && !maxAlive.compare_exchange_weak(seen, now)) {
        }
        return true;
      },
      [&](int& block) {
        std::this_thread::sleep_for(std::chrono::microseconds((block * 7919) % 13 * 50));
        return block * block;
      },
      [&](int&& result) {
        --alive;
        run.written.push_back(result);
        return result != stopAt;
      });
  run.maxAlive = maxAlive;
  return run;
}

TEST(OrderedPipeline, WritesEveryBlockInReadOrderForAnyThreadCount) {
  for (unsigned workers : {1u, 2u, 3u, 8u}) {
    const PipelineRun run = RunBlocks(workers, 200);
    ASSERT_EQ(run.written.size(), 200u) << workers;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(run.written[i], i * i) << workers << " workers, block " << i;
    EXPECT_TRUE(run.completed);
  }
}

TEST(OrderedPipeline, StopWritesNothingAfterTheStoppingBlock) {
  for (unsigned workers : {1u, 2u, 4u}) {
    const PipelineRun run = RunBlocks(workers, 500, 30 * 30);
    ASSERT_EQ(run.written.size(), 31u) << workers;
    EXPECT_EQ(run.written.back(), 900);
    EXPECT_FALSE(run.completed);
    // Reading stops soon after: at most the blocks in flight were read ahead.
    EXPECT_LE(run.read, 31 + static_cast<int>(kBlocksInFlightPerWorker * workers)) << workers;
  }
}

TEST(OrderedPipeline, KeepsOnlyAFewBlocksInFlight) {
  const PipelineRun run = RunBlocks(2, 1000);
  EXPECT_LE(run.maxAlive, static_cast<int>(kBlocksInFlightPerWorker * 2));
}

TEST(OrderedPipeline, EmptyInputWritesNothing) {
  for (unsigned workers : {1u, 2u}) {
    const PipelineRun run = RunBlocks(workers, 0);
    EXPECT_TRUE(run.written.empty());
    EXPECT_TRUE(run.completed);
  }
}

TEST(OrderedPipeline, AvailableCoresIsAtLeastOne) { EXPECT_GE(AvailableCores(), 1u); }

}  // namespace
}  // namespace cli
