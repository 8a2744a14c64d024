#pragma once
// Before any window exists: can the program reach a display at all?

#include <string>

namespace platform {

/// Empty when the windowing system the toolkit will use can be reached;
/// otherwise one line for the terminal saying what is missing and how to
/// start the program anyway. Reads the platform the toolkit would choose
/// (QT_QPA_PLATFORM or "-platform NAME" among the arguments): the X11 and
/// Wayland platforms need DISPLAY or WAYLAND_DISPLAY; every other platform
/// (offscreen, vnc …) needs nothing.
std::string MissingDisplay(int argc, char** argv);

}  // namespace platform
