/*
 * Implements the little-endian primitives of the form block on both sides. ByteReader moves a
 * cursor over a span, and each read first asks Need, which sets the lasting failed state and
 * records where the failing read began. ByteWriter appends the same encodings to a vector, so each
 * writer method has a reader counterpart that reads its bytes back. LoadU32 and StoreU32 work at a
 * given position outside any cursor.
 */
#include "forms/description/byte_stream.h"

#include <cassert>

namespace forms {

bool ByteReader::Need(std::size_t count) {
  if (failed_) return false;
  // Compared against the bytes left rather than pos_ + count, so a huge count cannot overflow;
  // pos_ never passes the size, so the subtraction never wraps.
  if (count > bytes_.size() - pos_) {
    failed_ = true;
    failOffset_ = pos_;
    return false;
  }
  return true;
}

bool ByteReader::ReadU16(std::uint16_t& out) {
  if (!Need(2)) return false;
  // Low byte first: the bytes 34 12 give 0x1234.
  out = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return true;
}

bool ByteReader::ReadU32(std::uint32_t& out) {
  if (!Need(4)) return false;
  // Need already proved four bytes, so LoadU32 never takes its zero fallback here.
  out = LoadU32(bytes_, pos_);
  pos_ += 4;
  return true;
}

bool ByteReader::ReadI32(std::int32_t& out) {
  std::uint32_t value = 0;
  if (!ReadU32(value)) return false;
  // Two's complement: FF FF FF FF reads as -1, the stored kNoHandlerOffset.
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ByteReader::ReadBytes(std::size_t count, std::span<const std::uint8_t>& out) {
  if (!Need(count)) return false;
  // The view aliases the source bytes and is valid only as long as they are.
  out = bytes_.subspan(pos_, count);
  pos_ += count;
  return true;
}

bool ByteReader::Skip(std::size_t count) {
  if (!Need(count)) return false;
  pos_ += count;
  return true;
}

bool ByteReader::ReadCountedBytes(std::span<const std::uint8_t>& out) {
  const std::size_t start = pos_;
  std::uint32_t length = 0;
  if (!ReadU32(length)) return false;
  if (!ReadBytes(length, out)) {
    // The length word did read, so the fault is pinned on it rather than on the missing data; pos_
    // stays just past the length word.
    failOffset_ = start;  // the length word is what is wrong
    return false;
  }
  return true;
}

bool ByteReader::ReadCountedText(std::string& out) {
  std::span<const std::uint8_t> bytes;
  if (!ReadCountedBytes(bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

bool ByteReader::ReadZeroText(std::string_view& out) {
  if (failed_) return false;
  // Scans without moving; "ab" followed by a 0 byte yields "ab" and advances three bytes.
  for (std::size_t end = pos_; end < bytes_.size(); ++end) {
    if (bytes_[end] == 0) {
      out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), end - pos_);
      pos_ = end + 1;
      return true;
    }
  }
  failed_ = true;
  failOffset_ = pos_;
  return false;
}

bool ByteReader::ReadTextList(std::vector<std::string>& out) {
  const std::size_t start = pos_;
  std::uint16_t shortCount = 0;
  if (!ReadU16(shortCount)) return false;
  std::uint32_t count = shortCount;
  // 0xFFFF is the escape for a u32 count, so a u16 count never means 65535 itself.
  if (shortCount == 0xFFFF && !ReadU32(count)) return false;
  // Each text takes at least its four-byte length: a count that cannot fit
  // is refused before anything is reserved.
  if (count > Remaining() / 4) {
    // With 10 bytes left at most 2 texts can fit, so a count of 3 fails here before any
    // allocation.
    failed_ = true;
    failOffset_ = start;
    return false;
  }
  // Filled in a local so that out stays untouched when a later text fails.
  std::vector<std::string> texts(count);
  for (std::string& text : texts)
    if (!ReadCountedText(text)) return false;
  out = std::move(texts);
  return true;
}

void ByteWriter::U16(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::CountedBytes(std::span<const std::uint8_t> bytes) {
  assert(bytes.size() <= 0xFFFFFFFFu);
  U32(static_cast<std::uint32_t>(bytes.size()));
  Bytes(bytes);
}

void ByteWriter::CountedText(std::string_view text) {
  CountedBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteWriter::ZeroText(std::string_view text) {
  const std::size_t zero = text.find('\0');
  assert(zero == std::string_view::npos && "a zero-terminated text cannot hold a 0 byte");
  // Where the assert is compiled out, the text is cut at its first 0 byte, so "a", 0, "b" writes
  // "a" and then the terminating 0.
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  bytes_.push_back(0);
}

void ByteWriter::TextList(std::span<const std::string> texts) {
  // Mirrors ReadTextList: exactly 65535 texts take the long form, since 0xFFFF is the escape.
  if (texts.size() < 0xFFFF) {
    U16(static_cast<std::uint16_t>(texts.size()));
  } else {
    U16(0xFFFF);
    U32(static_cast<std::uint32_t>(texts.size()));
  }
  for (const std::string& text : texts) CountedText(text);
}

std::uint32_t LoadU32(std::span<const std::uint8_t> bytes, std::size_t pos) {
  // pos is tested first so that size - pos cannot wrap.
  if (pos > bytes.size() || bytes.size() - pos < 4) return 0;
  return static_cast<std::uint32_t>(bytes[pos]) | (static_cast<std::uint32_t>(bytes[pos + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[pos + 2]) << 16) | (static_cast<std::uint32_t>(bytes[pos + 3]) << 24);
}

void StoreU32(std::span<std::uint8_t> bytes, std::size_t pos, std::uint32_t value) {
  if (pos > bytes.size() || bytes.size() - pos < 4) return;
  for (int i = 0; i < 4; ++i) bytes[pos + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace forms
