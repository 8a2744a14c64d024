#pragma once
// rorimet-convert started the way a shell or a service starts it: standard
// input from a file, pipe or FIFO, standard output to any path or closed,
// signals ignored from the start, a file size limit, a controlling terminal;
// and the process watched and signalled while it runs.

#include <sys/types.h>

#include <string>
#include <vector>

namespace clitest {

/// The arguments of a file conversion of dew points (column "td") at 20 °C
/// from standard input into `output`.
std::vector<std::string> FileArgs(const std::string& output);

struct Launch {
  std::vector<std::string> args{};
  /// Standard input: `inputPath` opened for reading when set (a FIFO waits
  /// for its writer), else the bytes of `input`.
  std::string input{};
  std::string inputPath{};
  /// Standard output: `outputPath` opened for writing when set, closed with
  /// `closeOutput`, else captured.
  std::string outputPath{};
  bool closeOutput = false;
  /// Standard output a pipe whose reading end is already closed.
  bool brokenPipeOutput = false;
  /// Standard error: `errorPath` opened for writing when set (a terminal's
  /// device), else captured.
  std::string errorPath{};
  /// Signals set to be ignored before the program starts.
  std::vector<int> ignoredSignals{};
  /// RLIMIT_FSIZE in bytes; 0 for none.
  long fileSizeLimit = 0;
};

/// A started rorimet-convert.
class Process {
 public:
  explicit Process(const Launch& launch);
  ~Process();  // kills it when still running
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Pid() const { return pid_; }
  /// Whether it is still running (not yet waited for).
  bool Running();
  /// Waits at most `seconds`; false (and the process killed) when it did
  /// not end by then.
  bool Wait(double seconds = 20);
  /// After Wait: the exit code, or -1 when a signal ended it.
  int ExitCode() const { return exitCode_; }
  /// After Wait: the signal that ended it, or 0.
  int Signal() const { return signal_; }
  /// After Wait: what it wrote to standard error (and to standard output
  /// when that was captured).
  std::string Err() const;
  std::string Out() const;

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
  int exitCode_ = -1, signal_ = 0;
  std::string scratch_;  // folder of the captured streams
};

bool WaitForImpl(bool (*test)(void*), void* context, double seconds);

/// Polls `condition` every 10 ms for at most `seconds`.
template <class Condition>
bool WaitFor(Condition condition, double seconds = 10) {
  return WaitForImpl([](void* c) { return (*static_cast<Condition*>(c))(); }, &condition, seconds);
}

}  // namespace clitest
