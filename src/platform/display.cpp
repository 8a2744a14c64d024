/*
 * Decides, before the toolkit starts, whether the chosen windowing platform can reach a display.
 * It returns an empty string when it can, or a message saying what failed and how to start the
 * program instead. The platforms come from the command line or QT_QPA_PLATFORM. Each is probed
 * through DisplayProbes, whose real probes open an X connection or a Wayland socket. Tests can
 * pass their own probes.
 */
#include "platform/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// The platforms named on the command line or in the environment, in the
/// order the toolkit tries them; empty when it chooses by itself.
std::vector<std::string> ChosenPlatforms(int argc, char** argv) {
  // A -platform argument overrides the environment, and the last one given wins. The flag is
  // honoured only when a value follows it.
  std::string chosen = Variable("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) chosen = argv[i + 1];
  std::vector<std::string> names;
  std::size_t start = 0;
  // Splits on ';' and drops options after ':'. For example, "wayland;xcb:foo=1;" gives {"wayland",
  // "xcb"}, and the empty piece after the final ';' is skipped.
  while (start <= chosen.size() && !chosen.empty()) {
    const std::size_t end = std::min(chosen.find(';', start), chosen.size());
    // "xcb:option=value" names the platform before its options.
    std::string name = chosen.substr(start, end - start);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) names.push_back(name);
    start = end + 1;
  }
  return names;
}

/// Where WAYLAND_DISPLAY points: a path as it stands, a name inside
/// XDG_RUNTIME_DIR; empty when it cannot be placed.
std::string WaylandSocket(const std::string& display) {
  if (display.empty()) return {};
  if (display.front() == '/') return display;
  const std::string runtimeDir = Variable("XDG_RUNTIME_DIR");
  if (runtimeDir.empty()) return {};
  return runtimeDir + "/" + display;
}

bool SourceTreeProgram(const std::string& executable) {
#ifdef RORIMET_SOURCE_DIR
  const std::string_view source = RORIMET_SOURCE_DIR "/";
  // Matches only paths under the source directory followed by '/', not a sibling directory whose
  // name merely starts with it.
  return executable.compare(0, source.size(), source) == 0;
#else
  (void)executable;
  return false;
#endif
}

std::string Advice(const DisplayProbes& probes) {
  return std::string("start it from a desktop session, set DISPLAY, or run it under a virtual display, e.g. ") +
         (SourceTreeProgram(probes.executable) ? "xvfb-run ./run.sh" : "xvfb-run rorimet");
}

}  // namespace

DisplayProbes RealDisplayProbes() {
  DisplayProbes probes;
  probes.x = [](const std::string& display) {
    // Only checks that a connection can be made; it is closed again at once.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool reached = connection && xcb_connection_has_error(connection) == 0;
    if (connection) xcb_disconnect(connection);
    return reached;
  };
  probes.wayland = [](const std::string& socketPath) {
    sockaddr_un address{};
    // The path and its terminating zero must fit sun_path, so overlong paths are reported as
    // unreachable.
    if (socketPath.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
  };
  char path[PATH_MAX] = {};
  // readlink adds no terminator, so the returned length bounds the copy. On failure the executable
  // stays empty.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) probes.executable.assign(path, static_cast<std::size_t>(length));
  return probes;
}

std::string MissingDisplay(int argc, char** argv, const DisplayProbes& probes) {
  std::vector<std::string> platforms = ChosenPlatforms(argc, argv);
  // Left to itself the toolkit takes Wayland or X11, whichever answers.
  if (platforms.empty()) platforms = {"wayland", "xcb"};
  const std::string display = Variable("DISPLAY");
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  const std::string socket = WaylandSocket(wayland);
  bool needsX = false, needsWayland = false;
  // Platforms are tried in order, and the first reachable one ends the search. Any other name,
  // such as offscreen, counts as needing no display, even after failed probes.
  for (const std::string& name : platforms) {
    if (name == "xcb") {
      needsX = true;
      if (!display.empty() && probes.x && probes.x(display)) return {};
    } else if (name.rfind("wayland", 0) == 0) {
      needsWayland = true;
      if (!socket.empty() && probes.wayland && probes.wayland(socket)) return {};
    } else {
      return {};  // offscreen, vnc …: nothing to reach
    }
  }
  // What was tried, and what did not answer.
  std::string why;
  const auto add = [&why](const std::string& part) { why += (why.empty() ? "" : "; ") + part; };
  if (needsX) add(display.empty() ? "DISPLAY is not set" : "no X server answers at DISPLAY=" + display);
  // An unset WAYLAND_DISPLAY is mentioned only when X was not also tried. With both tried and both
  // variables unset, the reason is just "DISPLAY is not set".
  if (needsWayland && !wayland.empty())
    add("no Wayland compositor listens at WAYLAND_DISPLAY=" + wayland);
  else if (needsWayland && !needsX)
    add("WAYLAND_DISPLAY is not set");
  return "no display to show the window on (" + why + "): " + Advice(probes);
}

std::string MissingDisplay(int argc, char** argv) { return MissingDisplay(argc, argv, RealDisplayProbes()); }

}  // namespace platform
