#pragma once
// Before any window exists: can the program reach a display at all?

#include <functional>
#include <string>

namespace platform {

/// How the program tries a display before the toolkit does (the toolkit
/// aborts when it cannot connect).
struct DisplayProbes {
  /// An X server answers at this DISPLAY value.
  std::function<bool(const std::string& display)> x;
  /// A Wayland compositor listens on the socket at this path.
  std::function<bool(const std::string& socketPath)> wayland;
  /// The running program's executable (for the advice in the line).
  std::string executable;
};

/// Connects for real: X through xcb, Wayland by its socket, the executable
/// from /proc/self/exe.
DisplayProbes RealDisplayProbes();

/// Empty when the windowing system the toolkit will use can be reached;
/// otherwise one line for the terminal saying what is missing and how to
/// start the program anyway. Reads the platform the toolkit would choose
/// (QT_QPA_PLATFORM or "-platform NAME" among the arguments; ";" separates
/// fallbacks): the X11 platform needs an X server answering at DISPLAY, the
/// Wayland platform a compositor on WAYLAND_DISPLAY (a name in
/// XDG_RUNTIME_DIR, or a path); with no platform named the toolkit takes
/// whichever of the two answers; every other platform (offscreen, vnc …)
/// needs nothing. The advice names `xvfb-run ./run.sh` for a program run
/// from its source tree, `xvfb-run rorimet` for an installed one.
std::string MissingDisplay(int argc, char** argv, const DisplayProbes& probes);
std::string MissingDisplay(int argc, char** argv);

}  // namespace platform
