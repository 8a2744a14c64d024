#pragma once
// UTF-16 files with a byte-order mark, as Chinese spreadsheet programs save
// "Unicode text": read as UTF-8 for the CSV reader, and the output written
// back in the same form.

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/byte_source.h"

namespace cli {

/// Passes the bytes of `source` through, unless they begin with a UTF-16
/// byte-order mark (FF FE little-endian, FE FF big-endian): then the mark is
/// dropped and the rest decoded to UTF-8. A lone surrogate or an odd byte at
/// the end becomes the byte 0xFF, which is never valid UTF-8, so that the
/// cell holding it is refused as not valid.
class Utf16Source : public ByteSource {
 public:
  explicit Utf16Source(ByteSource& source) : source_(source) {}
  std::size_t Read(char* buffer, std::size_t size) override;
  std::string Error() const override { return source_.Error(); }

  /// Reads the first bytes if not done yet; then tells whether the input
  /// is UTF-16.
  bool IsUtf16();
  bool BigEndian() const { return bigEndian_; }

 private:
  void Start();
  void Decode(const unsigned char* bytes, std::size_t size);

  ByteSource& source_;
  bool started_ = false, utf16_ = false, bigEndian_ = false, ended_ = false;
  std::string pending_;  // output not handed out yet
  std::size_t pendingAt_ = 0;
  int oddByte_ = -1;         // a byte waiting for its pair
  char16_t highSurrogate_ = 0;  // waiting for its low half
};

/// The byte-order mark of UTF-16 in that order.
std::string_view Utf16ByteOrderMark(bool bigEndian);

/// A UTF-8 text as UTF-16 (bytes that are not UTF-8 become U+FFFD).
std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian);

}  // namespace cli
