// The test entry of the executables that run the form runtime in-process on
// the offscreen platform.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/event_loop.h"

int main(int argc, char** argv) {
  // Test discovery runs the program without the test environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  // Death tests run in a fresh copy of this program, not a fork of a
  // process that already runs the toolkit.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::InitializeApplication(argc, argv);
  return RUN_ALL_TESTS();
}
