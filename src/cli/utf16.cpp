/*
 * Lets a byte source be read as UTF-8 whether it holds UTF-8 or BOM-marked UTF-16, and converts
 * UTF-8 back to UTF-16 for writing. Utf16Source sniffs the first two bytes once. After a UTF-16
 * byte order mark it decodes chunks into pending_ as UTF-8; otherwise it replays the sniffed bytes
 * and then reads straight through. The byte pair and the surrogate that straddle a chunk boundary
 * are carried over between reads.
 */
#include "cli/utf16.h"

#include <algorithm>
#include <cstring>

#include "cli/encoding.h"

namespace cli {
namespace {

constexpr std::size_t kChunk = 1 << 15;
// A byte that never occurs in valid UTF-8. It stands in for a broken surrogate or a truncated
// unit, so later UTF-8 checks refuse the text instead of accepting it.
constexpr char kNeverUtf8 = '\xFF';
constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  // Standard UTF-8 lengths; for example, U+00E9 becomes C3 A9 (0xE9>>6 = 3, and 0xE9&0x3F = 0x29).
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUnit(std::string& out, char16_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

bool IsHigh(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// FE FF marks big-endian and FF FE marks little-endian.
std::string_view Utf16ByteOrderMark(bool bigEndian) { return bigEndian ? "\xFE\xFF" : "\xFF\xFE"; }

void Utf16Source::Start() {
  started_ = true;
  char first[2];
  std::size_t got = 0;
  // Loops because a source may return fewer bytes than asked for. A file shorter than two bytes
  // simply stops early.
  while (got < sizeof first) {
    const std::size_t n = source_.Read(first + got, sizeof first - got);
    if (n == 0) break;
    got += n;
  }
  const std::string_view start(first, got);
  if (start == Utf16ByteOrderMark(false) || start == Utf16ByteOrderMark(true)) {
    utf16_ = true;
    bigEndian_ = start == Utf16ByteOrderMark(true);
  } else {
    // Non-UTF-16 bytes are kept so that Read hands them out before passing the source through.
    pending_.assign(start);
  }
}

bool Utf16Source::IsUtf16() {
  if (!started_) Start();
  return utf16_;
}

void Utf16Source::Decode(const unsigned char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    // The first byte of a pair waits in oddByte_ (-1 when none), which may carry it over into the
    // next chunk.
    if (oddByte_ < 0) {
      oddByte_ = bytes[i];
      continue;
    }
    const auto a = static_cast<char16_t>(oddByte_), b = static_cast<char16_t>(bytes[i]);
    oddByte_ = -1;
    const char16_t unit = bigEndian_ ? static_cast<char16_t>(a << 8 | b) : static_cast<char16_t>(b << 8 | a);
    // A pending high surrogate is combined with a following low surrogate. For example, D83D DE00
    // gives 0x10000 + (0x3D<<10) + 0x200 = U+1F600.
    if (highSurrogate_ != 0) {
      const char16_t high = highSurrogate_;
      highSurrogate_ = 0;
      if (IsLow(unit)) {
        AppendUtf8(pending_, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        continue;
      }
      // A high surrogate not followed by a low one becomes one bad byte. The current unit is then
      // decoded on its own below.
      pending_ += kNeverUtf8;
    }
    if (IsHigh(unit))
      highSurrogate_ = unit;
    else if (IsLow(unit))
      pending_ += kNeverUtf8;
    else
      AppendUtf8(pending_, unit);
  }
}

std::size_t Utf16Source::Read(char* buffer, std::size_t size) {
  if (!started_) Start();
  if (!utf16_ && pending_.empty()) return source_.Read(buffer, size);
  // Refills only once the decoded text is used up. It loops because a chunk can decode to nothing,
  // such as a single byte or a lone high surrogate.
  while (pendingAt_ == pending_.size() && utf16_ && !ended_) {
    pending_.clear();
    pendingAt_ = 0;
    unsigned char raw[kChunk];
    const std::size_t n = source_.Read(reinterpret_cast<char*>(raw), sizeof raw);
    if (n == 0) {
      ended_ = true;
      // At the end of the input, a leftover half unit or high surrogate becomes one bad byte.
      if (oddByte_ >= 0 || highSurrogate_ != 0) pending_ += kNeverUtf8;
    }
    Decode(raw, n);
  }
  const std::size_t n = std::min(size, pending_.size() - pendingAt_);
  std::memcpy(buffer, pending_.data() + pendingAt_, n);
  pendingAt_ += n;
  // Once the sniffed bytes of a non-UTF-16 source are used up, the buffer is emptied so that later
  // reads take the direct path.
  if (!utf16_ && pendingAt_ == pending_.size()) {
    pending_.clear();
    pendingAt_ = 0;
  }
  return n;
}

std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian) {
  std::string out;
  out.reserve(utf8.size() * 2);
  while (!utf8.empty()) {
    std::size_t n = Utf8SequenceLength(utf8);
    char32_t c = kReplacementCharacter;
    // A length of 0 or SIZE_MAX is consumed as one byte and written as U+FFFD.
    if (n == 0 || n == SIZE_MAX)
      n = 1;
    else
      c = DecodeUtf8(utf8, n);
    utf8.remove_prefix(n);
    // Code points above the BMP are split into a surrogate pair; for example, U+1F600 becomes D83D
    // then DE00.
    if (c >= 0x10000) {
      AppendUnit(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), bigEndian);
      AppendUnit(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), bigEndian);
    } else {
      AppendUnit(out, static_cast<char16_t>(c), bigEndian);
    }
  }
  return out;
}

}  // namespace cli
