/*
 * Starts the built program in a forked child whose standard streams, signal dispositions and file
 * size limit come from a Launch, and lets the test poll, wait for and read back that child. The
 * constructor makes a scratch folder that holds the input bytes and the captured output and error.
 * The parent returns at once with the pid, while the child rewires its descriptors and execs.
 * Running and Wait reap the child and record how it ended, and the destructor kills an unreaped
 * child before removing the folder.
 */
#include "launch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "run_convert.h"

namespace clitest {

std::vector<std::string> FileArgs(const std::string& output) {
  return {"humidity", "--input", "-", "--measure", "td", "--measure-column", "td", "--temperature", "20",
          "--output", output};
}
namespace {

// Runs in the child after fork, so it uses write and _exit, which skip the parent's buffered
// streams and exit handlers.
[[noreturn]] void ChildFails(const char* what) {
  const std::string line = std::string("launch: ") + what + "\n";
  (void)!write(STDERR_FILENO, line.data(), line.size());
  _exit(127);
}

// Takes ownership of `fd`: it is duplicated onto `target` and closed, unless it already is
// `target`.
void MoveTo(int fd, int target) {
  if (fd < 0) ChildFails("cannot open a standard stream");
  if (fd != target) {
    if (dup2(fd, target) < 0) ChildFails("dup2");
    close(fd);
  }
}

}  // namespace

Process::Process(const Launch& launch) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rorimet-launch-XXXXXX").string();
  scratch_ = mkdtemp(pattern.data());
  const std::string in = scratch_ + "/stdin", out = scratch_ + "/stdout", err = scratch_ + "/stderr";
  // The input is written before the fork, so the child opens a complete file.
  std::ofstream(in, std::ios::binary) << launch.input;

  std::vector<std::string> command = {RORIMET_CONVERT};
  command.insert(command.end(), launch.args.begin(), launch.args.end());
  std::vector<char*> argv;
  // The argv pointers refer to the strings in `command`, which stay alive until execv.
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);

  int broken[2] = {-1, -1};
  // The read end is closed at once, so the child's writes to the pipe fail with EPIPE or raise
  // SIGPIPE.
  if (launch.brokenPipeOutput && pipe(broken) == 0) close(broken[0]);

  pid_ = fork();
  if (pid_ != 0) {
    // The parent drops its write end, leaving the child as the pipe's only holder.
    if (broken[1] >= 0) close(broken[1]);
    return;
  }
  // The child: signals as the launcher says, the others at their defaults.
  sigset_t none;
  sigemptyset(&none);
  // A blocked mask and ignored dispositions survive exec, so the test process's own ones are
  // cleared before ignoredSignals is applied.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int s = 1; s < NSIG; ++s)
    if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
  for (int s : launch.ignoredSignals) signal(s, SIG_IGN);
  if (launch.fileSizeLimit > 0) {
    const rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (!launch.errorPath.empty()) {
    setsid();  // the terminal may become the controlling one
    MoveTo(open(launch.errorPath.c_str(), O_WRONLY), STDERR_FILENO);
  } else {
    MoveTo(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
  }
  if (launch.closeOutput)
    close(STDOUT_FILENO);
  else if (launch.brokenPipeOutput)
    MoveTo(broken[1], STDOUT_FILENO);
  else if (!launch.outputPath.empty())
    MoveTo(open(launch.outputPath.c_str(), O_WRONLY), STDOUT_FILENO);
  else
    MoveTo(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
  // Standard input is opened last; a FIFO blocks here until a writer opens it.
  MoveTo(open(launch.inputPath.empty() ? in.c_str() : launch.inputPath.c_str(), O_RDONLY), STDIN_FILENO);
  execv(argv[0], argv.data());
  ChildFails("execv");
}

Process::~Process() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
  std::filesystem::remove_all(scratch_);
}

bool Process::Running() {
  if (ended_) return false;
  if (waitpid(pid_, &status_, WNOHANG) != pid_) return true;
  ended_ = true;
  // A child ended by a signal gets exit code -1 and records that signal.
  exitCode_ = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  signal_ = WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
  return false;
}

bool Process::Wait(double seconds) {
  if (WaitFor([this] { return !Running(); }, seconds)) return true;
  kill(pid_, SIGKILL);
  waitpid(pid_, &status_, 0);
  ended_ = true;
  return false;
}

std::string Process::Err() const { return ReadFile(scratch_ + "/stderr"); }
std::string Process::Out() const { return ReadFile(scratch_ + "/stdout"); }

// The condition is tested before the deadline check, so it runs at least once even with zero
// seconds.
bool WaitForImpl(bool (*test)(void*), void* context, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (test(context)) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace clitest
