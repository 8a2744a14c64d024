#pragma once
// What --output names, found before any work starts: links are followed, and
// everything that would stop the write later (a directory, no permission, a
// name too long, a missing folder) is an error now.

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace cli {

enum class TargetKind {
  /// Nothing by that name yet: the result is written under a temporary name
  /// beside it and renamed.
  NewFile,
  /// A regular file with one link: replaced the same way, keeping its mode
  /// and, when allowed, its owner and group.
  ReplaceFile,
  /// A regular file with several hard links: the result is written under a
  /// temporary name and copied into the file once complete, so that every
  /// link sees it.
  RewriteFile,
  /// A character device, FIFO, socket, or a descriptor the program already
  /// has (/dev/stdout, /dev/fd/N): written directly, with no atomicity.
  Stream,
};

struct OutputTarget {
  TargetKind kind = TargetKind::NewFile;
  /// Files: the folder, open (owned), and the file's name in it, links
  /// followed.
  int directoryFd = -1;
  std::string name;
  /// RewriteFile and Stream: the destination, open for writing (owned).
  int fd = -1;
  /// ReplaceFile and RewriteFile: the file as found.
  struct stat existing {};
};

/// Finds what `path` names and checks that it can be written. False with
/// `error` set ("cannot write '<path>': <cause>") when it cannot: a
/// directory, a block device, no permission on the file or (for a file) on
/// its folder, a name too long, a descriptor that is not open for writing,
/// a link loop. Opening a FIFO waits for its reader.
bool FindTarget(std::string_view path, OutputTarget& out, std::string& error);

/// Closes the descriptors of `target`.
void CloseTarget(OutputTarget& target);

/// The name of a temporary file beside a file named `name`, with `fill`
/// random characters ending it: within `nameMax` bytes for any name.
std::string TemporaryName(std::string_view name, std::string_view fill, std::size_t nameMax);

}  // namespace cli
