#pragma once
// Where the CSV reader takes its bytes from: a file descriptor, or bytes in
// memory (tests and the fuzz target; they may hand them out in small pieces).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// Copies up to `size` (> 0) bytes to `buffer` and returns how many; 0
  /// only at the end or after a failure (then Error() is not empty).
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  /// What went wrong, "" while nothing has.
  virtual std::string Error() const { return {}; }
};

/// Reads a descriptor it does not own.
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int fd) : fd_(fd) {}
  std::size_t Read(char* buffer, std::size_t size) override;
  std::string Error() const override;

 private:
  int fd_;
  int error_ = 0;
};

/// Hands out a text it does not own, at most `piece` bytes per read.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes, std::size_t piece = SIZE_MAX) : bytes_(bytes), piece_(piece) {}
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  std::string_view bytes_;
  std::size_t piece_;
};

}  // namespace cli
