#pragma once
// The one temporary file rorimet-convert may have on disk, and the signals
// that remove it before the program ends.
//
// While a file is watched, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM and
// SIGXFSZ remove it and then end the program as the signal would have, and
// so does the program's fatal error. A signal that was ignored when the
// program started stays ignored (so that "nohup rorimet-convert …" survives
// a hang-up).

#include <csignal>

namespace cli {

/// Watches the file `name` (at most kMaxTemporaryName bytes, no '/') in the
/// directory open as `directoryFd`; replaces any file watched before.
void WatchTemporary(int directoryFd, const char* name);
inline constexpr int kMaxTemporaryName = 255;

/// Stops watching: the file was renamed or removed by its owner.
void ForgetTemporary();

/// Holds the watched signals back for its lifetime (they arrive when it
/// ends), for work that must not be cut in the middle.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;  // the mask before
};

}  // namespace cli
