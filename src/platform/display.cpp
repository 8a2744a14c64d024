#include "platform/display.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// The platform named on the command line or in the environment; "" when
/// the toolkit chooses by itself (X11 or Wayland on a desktop).
std::string_view ChosenPlatform(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return argv[i + 1];
  const char* env = std::getenv("QT_QPA_PLATFORM");
  return env ? env : "";
}

}  // namespace

std::string MissingDisplay(int argc, char** argv) {
  const std::string_view chosen = ChosenPlatform(argc, argv);
  // "xcb:wayland" and the like list fallbacks: any one reachable will do.
  const bool wantsX = chosen.empty() || chosen.find("xcb") != std::string_view::npos;
  const bool wantsWayland = chosen.empty() || chosen.find("wayland") != std::string_view::npos;
  if (!wantsX && !wantsWayland) return {};
  if ((wantsX && IsSet("DISPLAY")) || (wantsWayland && IsSet("WAYLAND_DISPLAY"))) return {};
  return "no display to show the window on (DISPLAY is not set): start it from a desktop session, "
         "set DISPLAY, or run it under a virtual display, e.g. xvfb-run ./run.sh";
}

}  // namespace platform
