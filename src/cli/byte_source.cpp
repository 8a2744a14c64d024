/*
 * Two byte sources for the CSV reader. One reads a descriptor, retries reads cut by a signal and
 * keeps the first error. The other copies from a memory view, at most `piece_` bytes per read.
 */
#include "cli/byte_source.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli {

std::size_t DescriptorSource::Read(char* buffer, std::size_t size) {
  // Once a read has failed, every later read returns 0, so the caller sees a steady end and can
  // ask Error().
  if (error_ != 0) return 0;
  for (;;) {
    const ssize_t n = read(fd_, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      error_ = errno;
      return 0;
    }
  }
}

std::string DescriptorSource::Error() const { return error_ ? std::strerror(error_) : ""; }

std::size_t MemorySource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min({size, piece_, bytes_.size()});
  std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return n;
}

}  // namespace cli
