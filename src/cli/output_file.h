#pragma once
// Where rorimet-convert writes: standard output, or a file that appears
// whole or not at all. A file is written under a temporary name in its own
// directory and renamed over the target once everything is written; on an
// error, an interrupt (SIGINT, SIGTERM, SIGHUP) or the program's fatal error
// the temporary file is removed and the target is left as it was.

#include <string>
#include <string_view>

namespace cli {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Discards what was written unless Commit succeeded.
  ~OutputFile();

  /// Opens `path`, or standard output for "-". Only one file may be open at
  /// a time in the process. False with `error` set when the temporary file
  /// cannot be created.
  bool Open(std::string_view path, std::string& error);

  /// Buffered; the first failure is kept and reported by Commit.
  void Write(std::string_view bytes);
  void Write(char c) {
    if (used_ == kBufferSize) Flush();
    buffer_[used_++] = c;
  }

  /// Writes out the buffer; for a file, makes it durable and renames it over
  /// the target. False with `error` set on any failure (a file is then
  /// removed).
  bool Commit(std::string& error);

  /// Removes the temporary file; standard output keeps what it was given.
  void Discard();

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  void Flush();
  void WriteAll(const char* bytes, std::size_t size);

  int fd_ = -1;
  bool isFile_ = false;
  bool done_ = false;
  int failure_ = 0;  // errno of the first failed write
  std::string path_, temporary_;
  std::size_t used_ = 0;
  char buffer_[kBufferSize];
};

}  // namespace cli
