#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "cli/cleanup_signals.h"
#include "cli/quote.h"

namespace cli {
namespace {

constexpr std::size_t kRandomCharacters = 6;
constexpr int kCreateAttempts = 100;
constexpr std::size_t kDefaultNameMax = 255;
constexpr std::string_view kFillCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string Describe(std::string_view path, int error) {
  return "cannot write " + Quote(path) + ": " + std::strerror(error);
}

std::string RandomFill() {
  static std::mt19937 random{std::random_device{}()};
  std::string fill(kRandomCharacters, ' ');
  for (char& c : fill) c = kFillCharacters[random() % kFillCharacters.size()];
  return fill;
}

std::size_t NameMax(int directoryFd) {
  const long n = fpathconf(directoryFd, _PC_NAME_MAX);
  return n > 0 ? static_cast<std::size_t>(n) : kDefaultNameMax;
}

// The mode a new file gets from a plain creation.
mode_t CreationMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool IsPermission(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

OutputFile::~OutputFile() {
  if (!done_) Discard();
  CloseTarget(target_);
}

bool OutputFile::Open(std::string_view path, std::string& error) {
  path_.assign(path);
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    target_.kind = TargetKind::Stream;
    return true;
  }
  if (!FindTarget(path, target_, error)) return false;
  if (target_.kind == TargetKind::Stream) {
    fd_ = target_.fd;
    return true;
  }
  return CreateTemporary(error);
}

// A new file beside the target that nobody else can have opened.
bool OutputFile::CreateTemporary(std::string& error) {
  const std::size_t nameMax = NameMax(target_.directoryFd);
  int cause = EEXIST;
  {
    // A signal between making the file and watching it would leave it
    // behind: it waits until the file is watched.
    const SignalsHeld held;
    for (int attempt = 0; attempt < kCreateAttempts && cause == EEXIST; ++attempt) {
      temporary_ = TemporaryName(target_.name, RandomFill(), std::min<std::size_t>(nameMax, kMaxTemporaryName));
      fd_ = openat(target_.directoryFd, temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
      cause = fd_ < 0 ? errno : 0;
    }
    if (fd_ >= 0) WatchTemporary(target_.directoryFd, temporary_.c_str());
  }
  if (fd_ < 0) {
    error = Describe(path_, cause);
    if (IsPermission(cause) && target_.kind != TargetKind::NewFile)
      error += " in its folder (the file itself is writable, but the result is made beside it under a temporary "
               "name first)";
    return false;
  }
  if (target_.kind == TargetKind::ReplaceFile) {
    // The owner first: a change of owner may clear the set-id bits.
    if (fchown(fd_, target_.existing.st_uid, target_.existing.st_gid) != 0)
      (void)!fchown(fd_, static_cast<uid_t>(-1), target_.existing.st_gid);
    fchmod(fd_, target_.existing.st_mode & 07777);
  } else if (target_.kind == TargetKind::NewFile) {
    fchmod(fd_, CreationMode());
  }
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

// Copies the complete temporary file over the start of the target and cuts
// the target to its length; the temporary file's descriptor is at its end.
bool OutputFile::CopyIntoTarget() {
  const off_t size = lseek(fd_, 0, SEEK_CUR);
  char block[kBufferSize];
  for (off_t at = 0; at < size;) {
    const ssize_t n = pread(fd_, block, sizeof block, at);
    if (n <= 0) {
      failure_ = n < 0 ? errno : EIO;
      return false;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = pwrite(target_.fd, block + done, static_cast<std::size_t>(n - done), at + done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        failure_ = w < 0 ? errno : EIO;
        return false;
      }
      done += w;
    }
    at += n;
  }
  if (ftruncate(target_.fd, size) != 0 || fsync(target_.fd) != 0) failure_ = errno;
  return failure_ == 0;
}

void OutputFile::RemoveTemporary() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  unlinkat(target_.directoryFd, temporary_.c_str(), 0);
  ForgetTemporary();
}

bool OutputFile::Commit(std::string& error) {
  Flush();
  done_ = true;
  if (target_.kind == TargetKind::Stream) {
    if (fd_ == target_.fd && close(target_.fd) != 0 && failure_ == 0) failure_ = errno;
    target_.fd = fd_ = -1;
    if (failure_ != 0) error = Describe(path_ == "-" ? "standard output" : path_, failure_);
    return failure_ == 0;
  }
  if (failure_ == 0 && fsync(fd_) != 0) failure_ = errno;
  if (failure_ == 0) {
    // Once the result goes in, it goes in whole: signals wait until then.
    const SignalsHeld held;
    if (target_.kind == TargetKind::RewriteFile) {
      CopyIntoTarget();
    } else if (renameat(target_.directoryFd, temporary_.c_str(), target_.directoryFd, target_.name.c_str()) != 0) {
      failure_ = errno;
    } else {
      temporary_.clear();
      ForgetTemporary();
    }
  }
  if (!temporary_.empty()) RemoveTemporary();
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (failure_ == 0) fsync(target_.directoryFd);  // the new name is durable too; fails harmlessly on O_PATH
  if (failure_ != 0) error = Describe(path_, failure_);
  return failure_ == 0;
}

void OutputFile::Discard() {
  done_ = true;
  used_ = 0;
  if (target_.kind == TargetKind::Stream) return;
  if (!temporary_.empty()) RemoveTemporary();
}

}  // namespace cli
