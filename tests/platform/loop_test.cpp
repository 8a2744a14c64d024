// Loops, deferred requests and timers.

#include <gtest/gtest.h>

#include "platform/event_loop.h"

namespace {

TEST(Timer, PeriodFloorOfTenMilliseconds) {
  struct PeriodCase { const char* name; int asked; int effective; bool running; };
  const PeriodCase cases[] = {
      {"one second", 1000, 1000, true},
      {"ten", 10, 10, true},
      {"one runs at ten", 1, 10, true},
      {"zero stops", 0, 0, false},
      {"negative stops", -5, 0, false},
  };
  platform::Timer timer([] {});
  for (const auto& c : cases) {
    // Each case first starts the timer at 250 so that it is running. The asked period then
    // replaces it, so zero or a negative value stops a running timer, and 1 is raised to the 10
    // millisecond floor.
    timer.Start(250);
    timer.Start(c.asked);
    EXPECT_EQ(timer.EffectivePeriod(), c.effective) << c.name;
    EXPECT_EQ(timer.IsRunning(), c.running) << c.name;
  }
}

TEST(Timer, TicksInANestedLoopAndMayBeDeletedByItsOwnTick) {
  int ticks = 0;
  platform::Timer* timer = nullptr;
  timer = new platform::Timer([&] {
    if (++ticks == 3) {
      // The timer is deleted from inside its own third tick. Nulling the pointer is what turns the
      // nested loop's condition false.
      delete timer;
      timer = nullptr;
    }
  });
  timer->Start(1);
  // RunNestedLoop returns true when its own condition ended it, here the pointer going null after
  // the third tick.
  EXPECT_TRUE(platform::RunNestedLoop([&] { return timer != nullptr; }));
  EXPECT_EQ(ticks, 3);
}

TEST(Loops, NestedLoopEndsWhenItsConditionTurnsFalse) {
  bool modal = true;
  std::vector<int> order;
  platform::PostDeferred([&] { order.push_back(1); });
  platform::PostDeferred([&] {
    order.push_back(2);
    modal = false;
  });
  EXPECT_TRUE(platform::RunNestedLoop([&] { return modal; }));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Loops, QuitInsideANestedLoopAlsoEndsTheMainLoop) {
  bool nestedResult = true;
  platform::PostDeferred([&] {
    // This nested loop's condition never turns false, so only the Quit posted next can end it. The
    // nested loop then returns false, and the main loop still returns the code 7.
    nestedResult = platform::RunNestedLoop([] { return true; });
  });
  platform::PostDeferred([] { platform::Quit(7); });
  EXPECT_EQ(platform::RunMainLoop(), 7);
  EXPECT_FALSE(nestedResult);
  EXPECT_FALSE(platform::QuitRequested());  // used up by the main loop
}

TEST(Loops, IdleHookRunsBeforeTheLoopWaits) {
  int idle = 0;
  platform::SetIdleHook([&] {
    // Quitting on the second call shows the hook runs again on later waits, not just once.
    if (++idle == 2) platform::Quit(0);
  });
  EXPECT_EQ(platform::RunMainLoop(), 0);
  platform::SetIdleHook(nullptr);
  EXPECT_GE(idle, 2);
}

}  // namespace
