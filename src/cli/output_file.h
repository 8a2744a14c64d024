#pragma once
// Where rorimet-convert writes: standard output, a file that appears whole
// or not at all, or a device, FIFO or socket written directly.
//
// A file (new, or a regular file with one link) is written under a
// temporary name in its own folder, made durable and renamed over the
// target; it keeps the mode and, when allowed, the owner and group of the
// file it replaces. A regular file with several hard links is rewritten in
// place once the result is complete, so that every link sees it. A link is
// followed to its target. On an error, a watched signal (cleanup_signals.h)
// or the program's fatal error the temporary file is removed and the target
// is left as it was. See output_target.h for what is refused at Open.

#include <string>
#include <string_view>

#include "cli/output_target.h"

namespace cli {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Discards what was written unless Commit succeeded.
  ~OutputFile();

  /// Opens `path`, or standard output for "-". Only one file may be open at
  /// a time in the process. False with `error` set when the target cannot
  /// be written (nothing is changed then).
  bool Open(std::string_view path, std::string& error);

  /// Buffered; the first failure is kept and reported by Commit.
  void Write(std::string_view bytes);
  void Write(char c) {
    if (used_ == kBufferSize) Flush();
    buffer_[used_++] = c;
  }
  /// Whether a write has failed (disk full, a closed pipe, a file too
  /// large): the caller stops, and Commit reports it.
  bool Failed() const { return failure_ != 0; }

  /// Writes out the buffer; for a file, makes it durable and puts it in
  /// place. False with `error` set on any failure (the temporary file is
  /// then removed).
  bool Commit(std::string& error);

  /// Removes the temporary file; a stream keeps what it was given.
  void Discard();

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  bool CreateTemporary(std::string& error);
  void Flush();
  void WriteAll(const char* bytes, std::size_t size);
  bool CopyIntoTarget();
  void RemoveTemporary();

  OutputTarget target_;
  int fd_ = -1;  // where Write goes: the temporary file or the stream
  bool done_ = false;
  int failure_ = 0;  // errno of the first failure
  std::string path_, temporary_;
  std::size_t used_ = 0;
  char buffer_[kBufferSize];
};

}  // namespace cli
