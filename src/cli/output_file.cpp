#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "values/fatal_error.h"

namespace cli {
namespace {

// The temporary file being written, for the signal handler and the fatal
// error's clean-up: a fixed buffer, as a handler may not allocate.
char g_temporary[4096];

void RemoveTemporary() {
  if (g_temporary[0]) unlink(g_temporary);
  g_temporary[0] = '\0';
}

void OnSignal(int signal) {
  RemoveTemporary();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void WatchTemporary(const std::string& path) {
  std::memcpy(g_temporary, path.c_str(), path.size() + 1);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  values::SetCleanupHook(&RemoveTemporary);
}

void ForgetTemporary() {
  g_temporary[0] = '\0';
  values::SetCleanupHook(nullptr);
}

// The mode the new file gets: the target's own when it exists, else what a
// plain creation would give.
mode_t ModeFor(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string Describe(const std::string& path, int error) {
  return "cannot write '" + path + "': " + std::strerror(error);
}

}  // namespace

OutputFile::~OutputFile() {
  if (!done_) Discard();
}

bool OutputFile::Open(std::string_view path, std::string& error) {
  path_.assign(path);
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    return true;
  }
  const std::size_t slash = path_.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  if (name.empty() || directory.size() + name.size() + 16 >= sizeof g_temporary) {
    error = "cannot write '" + path_ + "': not a file name";
    return false;
  }
  temporary_ = directory + (slash == std::string::npos ? "/." : ".") + name + ".XXXXXX";
  fd_ = mkstemp(temporary_.data());
  if (fd_ < 0) {
    error = Describe(path_, errno);
    return false;
  }
  isFile_ = true;
  WatchTemporary(temporary_);
  fchmod(fd_, ModeFor(path_));
  return true;
}

void OutputFile::WriteAll(const char* bytes, std::size_t size) {
  while (size > 0 && failure_ == 0) {
    const ssize_t n = write(fd_, bytes, size);
    if (n < 0) {
      if (errno != EINTR) failure_ = errno;
      continue;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void OutputFile::Flush() {
  WriteAll(buffer_, used_);
  used_ = 0;
}

void OutputFile::Write(std::string_view bytes) {
  if (bytes.size() > kBufferSize - used_) {
    Flush();
    if (bytes.size() >= kBufferSize) {  // too large to buffer: straight through
      WriteAll(bytes.data(), bytes.size());
      return;
    }
  }
  std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

bool OutputFile::Commit(std::string& error) {
  Flush();
  done_ = true;
  if (!isFile_) {
    if (failure_ != 0) error = Describe("standard output", failure_);
    return failure_ == 0;
  }
  if (failure_ == 0 && fsync(fd_) != 0) failure_ = errno;
  if (close(fd_) != 0 && failure_ == 0) failure_ = errno;
  fd_ = -1;
  if (failure_ == 0 && rename(temporary_.c_str(), path_.c_str()) != 0) failure_ = errno;
  if (failure_ != 0) {
    error = Describe(path_, failure_);
    unlink(temporary_.c_str());
  }
  ForgetTemporary();
  return failure_ == 0;
}

void OutputFile::Discard() {
  done_ = true;
  used_ = 0;
  if (!isFile_) return;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  unlink(temporary_.c_str());
  ForgetTemporary();
}

}  // namespace cli
