// The units run on the offscreen platform: the application object must
// exist before any control.

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/event_loop.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  platform::InitializeApplication(argc, argv);
  return RUN_ALL_TESTS();
}
