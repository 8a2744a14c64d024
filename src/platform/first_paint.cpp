// Start-up measurement. With RORIMET_FIRST_PAINT_REPORT=FILE in the
// environment, the first paint of a top-level window writes the wall-clock
// time in nanoseconds and the resident memory in kB to FILE, then ends the
// program normally. bench/startup.sh reads it; without the variable nothing
// happens.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/event_loop.h"
#include "platform/qt_support.h"

namespace platform::detail {
namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

}  // namespace

void NoteFirstPaint() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* path = std::getenv("RORIMET_FIRST_PAINT_REPORT");
  if (!path || !*path) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (FILE* f = std::fopen(path, "w")) {
    std::fprintf(f, "%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                 ResidentKb());
    std::fclose(f);
  }
  PostDeferred([] { Quit(0); });
}

}  // namespace platform::detail
