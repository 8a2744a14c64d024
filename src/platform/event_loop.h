#pragma once
// The runtime's loop services on top of the toolkit's own event loop.

#include <functional>
#include <memory>

namespace platform {

/// Creates the toolkit application once (argc/argv may be empty).
void InitializeApplication(int argc = 0, char** argv = nullptr);

/// Runs the main loop until Quit; returns the exit code given to Quit.
int RunMainLoop();
/// Runs a nested loop while `keepRunning()` holds and no quit was asked;
/// returns false when a quit request ended it (left for the main loop).
bool RunNestedLoop(const std::function<bool()>& keepRunning);
/// Asks the loops to end with `exitCode`.
void Quit(int exitCode);
/// The program ends as its user would end it when the session asks it to:
/// SIGTERM, SIGINT or SIGHUP asks the loops to end with exit code 0, so the
/// clean-up runs (each signal that was ignored when the program started
/// stays ignored). Needs the application.
void QuitOnTerminationSignals();
bool QuitRequested();

/// Runs `task` later on the UI thread, after the current handler returns.
void PostDeferred(std::function<void()> task);
/// Runs `hook` each time the loop is about to wait for input.
void SetIdleHook(std::function<void()> hook);
/// Processes pending events once (tests).
void ProcessPendingEvents();

/// A repeating timer on the UI thread; periods below 10 ms run at 10 ms;
/// 0 or less stops it.
class Timer {
 public:
  explicit Timer(std::function<void()> onTick);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void Start(int periodMs);
  void Stop();
  bool IsRunning() const;
  int EffectivePeriod() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
