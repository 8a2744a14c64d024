/*
 * Resolves the path --output names into an OutputTarget before any work starts, following links
 * itself one step at a time and opening the folder that holds each step. The folder descriptor is
 * kept, so a later temporary file and rename happen in that same folder. Regular files are checked
 * for write access, while devices, FIFOs and sockets are opened at once. Paths through the
 * program's own descriptor folder reuse that descriptor. Every failure goes through Fail, which
 * closes whatever was opened, so out holds no descriptors after false.
 */
#include "cli/output_target.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "cli/quote.h"

namespace cli {
namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

bool Fail(std::string_view path, std::string_view cause, OutputTarget& out, std::string& error) {
  CloseTarget(out);
  error = "cannot write " + Quote(path) + ": " + std::string(cause);
  return false;
}

bool FailErrno(std::string_view path, int code, OutputTarget& out, std::string& error) {
  return Fail(path, std::strerror(code), out, error);
}

struct SplitPath {
  std::string directory, name;
};

// "a/b" gives {"a", "b"}, "/x" gives {"/", "x"} and "x" gives {".", "x"}; a trailing slash never
// reaches here.
SplitPath Split(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  if (slash == 0) return {"/", path.substr(1)};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

int OpenDirectory(const std::string& directory) {
  int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder we may write in but not list still takes a file.
  if (fd < 0 && errno == EACCES) fd = open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd;
}

bool IsFolder(int fd, const char* path) {
  struct stat a {}, b {};
  return fstat(fd, &a) == 0 && stat(path, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `fd` is the folder of the program's own open descriptors, where
// /dev/stdout and /dev/fd/N lead.
bool IsOwnDescriptorFolder(int fd) { return IsFolder(fd, "/proc/self/fd") || IsFolder(fd, "/proc/thread-self/fd"); }

bool ReadDescriptorNumber(std::string_view name, int& number) {
  // At most nine digits keeps number within int; any non-digit, a sign included, makes the name an
  // ordinary file.
  if (name.empty() || name.size() > 9) return false;
  number = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return true;
}

// The program's own descriptor `number`, written as it is.
bool UseDescriptor(std::string_view path, int number, OutputTarget& out, std::string& error) {
  const int flags = fcntl(number, F_GETFL);
  // A closed or read-only descriptor fails with EBADF and a directory with EISDIR; the target is a
  // close-on-exec duplicate, so closing it leaves the program's own descriptor open.
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return FailErrno(path, EBADF, out, error);
  struct stat st {};
  if (fstat(number, &st) == 0 && S_ISDIR(st.st_mode)) return FailErrno(path, EISDIR, out, error);
  CloseTarget(out);
  out.kind = TargetKind::Stream;
  out.fd = fcntl(number, F_DUPFD_CLOEXEC, 0);
  if (out.fd < 0) return FailErrno(path, errno, out, error);
  return true;
}

int ConnectSocket(const std::string& path) {
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int saved = 0;
  // A socket of the wrong type refuses with EPROTOTYPE, so stream is tried first and datagram only
  // then; any other error ends the loop.
  for (int type : {SOCK_STREAM, SOCK_DGRAM}) {
    const int fd = socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    saved = errno;
    close(fd);
    if (saved != EPROTOTYPE) break;
  }
  errno = saved;
  return -1;
}

// The thing at `at` (not a link), classified and opened as needed.
bool UseExisting(std::string_view path, const SplitPath& at, const struct stat& st, OutputTarget& out,
                 std::string& error) {
  const int folder = out.directoryFd;
  if (S_ISDIR(st.st_mode)) return FailErrno(path, EISDIR, out, error);
  if (S_ISBLK(st.st_mode)) return Fail(path, "a block device is not written to", out, error);
  if (S_ISREG(st.st_mode)) {
    // Write access on the file itself is checked with the effective ids, so a file the user may
    // not write is refused even when the folder alone would allow replacing it.
    if (faccessat(folder, at.name.c_str(), W_OK, AT_EACCESS) != 0) return FailErrno(path, errno, out, error);
    out.name = at.name;
    out.existing = st;
    // With several hard links a rename would split this name from the others, so the file is
    // opened now to be rewritten in place.
    out.kind = st.st_nlink > 1 ? TargetKind::RewriteFile : TargetKind::ReplaceFile;
    if (out.kind == TargetKind::RewriteFile) {
      out.fd = openat(folder, at.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
      if (out.fd < 0) return FailErrno(path, errno, out, error);
    }
    return true;
  }
  // A device, FIFO or socket: no rename is possible, so write straight in.
  out.fd = S_ISSOCK(st.st_mode) ? ConnectSocket(at.directory + "/" + at.name)
                                 : openat(folder, at.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (out.fd < 0) return FailErrno(path, errno, out, error);
  // A stream needs no folder, and marking it -1 keeps CloseTarget from closing it twice.
  close(out.directoryFd);
  out.directoryFd = -1;
  out.kind = TargetKind::Stream;
  return true;
}

}  // namespace

bool FindTarget(std::string_view path, OutputTarget& out, std::string& error) {
  std::string current(path);
  // The loop runs kMaxLinks + 1 times, so a chain of 40 links resolves and a 41st gives ELOOP.
  for (int link = 0; link <= kMaxLinks; ++link) {
    if (current.empty()) return FailErrno(path, ENOENT, out, error);
    if (current.back() == '/') {  // only a folder may be named so
      struct stat st {};
      // A path ending in '/' is refused, with EISDIR when it names a folder.
      return FailErrno(path, stat(current.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : errno, out, error);
    }
    const SplitPath at = Split(current);
    CloseTarget(out);
    out.directoryFd = OpenDirectory(at.directory);
    if (out.directoryFd < 0) return FailErrno(path, errno, out, error);
    int number = 0;
    if (IsOwnDescriptorFolder(out.directoryFd) && ReadDescriptorNumber(at.name, number))
      return UseDescriptor(path, number, out, error);

    struct stat st {};
    if (fstatat(out.directoryFd, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return FailErrno(path, errno, out, error);
      // Only ENOENT means the name is free, and the folder is already open, so the new file can be
      // made there.
      out.kind = TargetKind::NewFile;
      out.name = at.name;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) return UseExisting(path, at, st, out, error);
    char target[PATH_MAX];
    const ssize_t n = readlinkat(out.directoryFd, at.name.c_str(), target, sizeof target);
    if (n < 0 || static_cast<std::size_t>(n) == sizeof target) return FailErrno(path, n < 0 ? errno : ENAMETOOLONG, out, error);
    const std::string_view followed(target, static_cast<std::size_t>(n));
    // A relative link is resolved against the folder holding it: link "d/x" pointing to "y"
    // continues as "d/y".
    current = followed.substr(0, 1) == "/" ? std::string(followed) : at.directory + "/" + std::string(followed);
  }
  return FailErrno(path, ELOOP, out, error);
}

void CloseTarget(OutputTarget& target) {
  if (target.fd >= 0) close(target.fd);
  if (target.directoryFd >= 0) close(target.directoryFd);
  target.fd = target.directoryFd = -1;
}

std::string TemporaryName(std::string_view name, std::string_view fill, std::size_t nameMax) {
  // Two bytes go to the dots; with nameMax 255 and a fill of 6 the name keeps at most 247 bytes,
  // and 1 + 247 + 1 + 6 is exactly 255.
  const std::size_t room = nameMax > fill.size() + 2 ? nameMax - fill.size() - 2 : 0;
  return "." + std::string(name.substr(0, room)) + "." + std::string(fill);
}

}  // namespace cli
