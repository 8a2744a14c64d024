// Rorimet's entry: the form runtime builds the stored windows and runs them;
// the application's handlers are reached through the handler table.

#include <cstdio>
#include <cstring>
#include <string>

#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "app/program_image.h"
#include "forms/runtime/runtime.h"
#include "platform/display.h"
#include "platform/event_loop.h"

namespace {

constexpr const char* kUsage =
    "Usage: rorimet [--help] [--version]\n"
    "Rorimet 湿度换算工具: humidity conversion (dew point, relative humidity, ppm,\n"
    "g/m3, mg/m3, g/kg) at 101325 Pa and at a working gauge pressure, and a\n"
    "pressure-unit converter, in a desktop window. It needs a display (X11 or\n"
    "Wayland); without one: xvfb-run rorimet.\n";

/// Answers --help and --version on the terminal; true when one was asked.
bool AnsweredOnTerminal(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("rorimet %s\n", RORIMET_VERSION);
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnsweredOnTerminal(argc, argv)) return 0;
  if (const std::string missing = platform::MissingDisplay(argc, argv); !missing.empty()) {
    std::fprintf(stderr, "rorimet: %s\n", missing.c_str());
    return 1;
  }
  platform::InitializeApplication(argc, argv);
  platform::QuitOnTerminationSignals();
  const app::ProgramImage image = app::MakeProgramImage(app::ApplicationHandlers());
  forms::StartUp({image.handlers, image.constants, image.formBlock});
  forms::LoadStartupWindow(app::mainwin::kWindow);
  const int exitCode = forms::RunMessageLoop();
  forms::EndProgram();
  return exitCode;
}
