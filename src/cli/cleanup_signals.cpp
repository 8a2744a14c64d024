/*
 * Keeps the name of one temporary file in fixed globals, so that a signal handler or the
 * fatal-error hook can unlink it. WatchTemporary fills the globals while the watched signals are
 * held back, installs the handlers once and registers RemoveTemporary as the cleanup hook.
 * ForgetTemporary lowers the flag and removes the hook. The handler unlinks the file, restores the
 * default action and raises the signal again, so the process still ends by that signal.
 */
#include "cli/cleanup_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "values/fatal_error.h"

namespace cli {
namespace {

constexpr int kWatchedSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGXFSZ};

// What a signal handler may touch: fixed storage, set before the flag.
char g_name[kMaxTemporaryName + 1];
int g_directory = -1;
volatile std::sig_atomic_t g_watching = 0;
bool g_handlersInstalled = false;

void RemoveTemporary() {
  if (!g_watching) return;
  // The flag goes down before the unlink, so a later call from the hook or another signal does
  // nothing.
  g_watching = 0;
  unlinkat(g_directory, g_name, 0);
}

void OnSignal(int signal) {
  RemoveTemporary();
  std::signal(signal, SIG_DFL);
  std::raise(signal);  // delivered when the handler returns: the signal's own ending
}

sigset_t WatchedSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kWatchedSignals) sigaddset(&set, signal);
  return set;
}

// Installs the handler for every watched signal not ignored at start.
void InstallHandlers() {
  if (g_handlersInstalled) return;
  g_handlersInstalled = true;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // Blocking every watched signal during the handler keeps a second one from entering it halfway
  // through the unlink.
  action.sa_mask = WatchedSet();
  for (int signal : kWatchedSignals) {
    struct sigaction before {};
    // A signal ignored at start keeps SIG_IGN. A signal whose action cannot be queried is also
    // left alone.
    if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace

void WatchTemporary(int directoryFd, const char* name) {
  const std::size_t length = std::strlen(name);
  if (length > kMaxTemporaryName) return;
  SignalsHeld held;
  // The flag stays down while the name and directory change and goes up only after both are set,
  // the order the globals' comment requires.
  g_watching = 0;
  std::memcpy(g_name, name, length + 1);
  g_directory = directoryFd;
  g_watching = 1;
  InstallHandlers();
  values::SetCleanupHook(&RemoveTemporary);
}

void ForgetTemporary() {
  g_watching = 0;
  values::SetCleanupHook(nullptr);
}

SignalsHeld::SignalsHeld() {
  const sigset_t set = WatchedSet();
  sigprocmask(SIG_BLOCK, &set, &saved_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace cli
