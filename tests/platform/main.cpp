// The application is created once, through the windowing layer, before any
// test runs.

#include <gtest/gtest.h>

#include "platform/event_loop.h"

int main(int argc, char** argv) {
  platform::InitializeApplication(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
