#pragma once
// Little-endian reading and writing of the form block's primitive encodings.
// Every value is decoded byte by byte; nothing is read through a cast of the
// buffer.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

/// Bounds-checked reader over a byte span. A read that would pass the end
/// fails, leaves its output untouched, and puts the reader into the failed
/// state: every later read fails too. `FailOffset()` tells where the first
/// failing read started. Nothing throws and nothing is read out of bounds.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ReadU16(std::uint16_t& out);
  bool ReadU32(std::uint32_t& out);
  bool ReadI32(std::int32_t& out);
  /// The next `count` bytes as a view into the source.
  bool ReadBytes(std::size_t count, std::span<const std::uint8_t>& out);
  bool Skip(std::size_t count);
  /// u32 length, then that many bytes (a view into the source).
  bool ReadCountedBytes(std::span<const std::uint8_t>& out);
  /// Counted bytes holding GBK text (0 bytes inside are kept).
  bool ReadCountedText(std::string& out);
  /// Bytes up to the first 0 byte, which is consumed but not returned.
  /// Fails when no 0 byte is left.
  bool ReadZeroText(std::string_view& out);
  /// u16 count (0xFFFF: a u32 count follows), then counted texts.
  bool ReadTextList(std::vector<std::string>& out);

  std::size_t Offset() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  bool Failed() const { return failed_; }
  /// Where the first failing read started (meaningful when Failed()).
  std::size_t FailOffset() const { return failOffset_; }

 private:
  bool Need(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::size_t failOffset_ = 0;
};

/// Appends the primitive encodings to a growing byte buffer.
class ByteWriter {
 public:
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void I32(std::int32_t value);
  void Bytes(std::span<const std::uint8_t> bytes);
  void CountedBytes(std::span<const std::uint8_t> bytes);
  void CountedText(std::string_view text);
  /// Writes the text up to its first 0 byte (if any), then a 0 byte.
  void ZeroText(std::string_view text);
  /// u16 count below 0xFFFF; otherwise 0xFFFF and a u32 count. Then the texts.
  void TextList(std::span<const std::string> texts);

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Data() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

/// The u32 at `pos`, or 0 when fewer than four bytes are left there.
std::uint32_t LoadU32(std::span<const std::uint8_t> bytes, std::size_t pos);
/// Stores a u32 at `pos`; does nothing when fewer than four bytes are left.
void StoreU32(std::span<std::uint8_t> bytes, std::size_t pos, std::uint32_t value);

}  // namespace forms
