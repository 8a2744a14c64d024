/*
 * Checks and converts the bytes of CSV cells in UTF-8 or GBK. Utf8SequenceLength is the basic
 * step: IsValidUtf8, JudgeEncoding and ToUtf8 walk a text with it, taking 0 as a bad byte and
 * SIZE_MAX as a sequence cut off by the end. The GBK check only tests byte ranges. IsValidText
 * also converts with values::GbkToUtf8 to catch pairs outside its table.
 */
#include "cli/encoding.h"

#include <cstdio>

#include "values/gbk.h"

namespace cli {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::size_t Utf8SequenceLength(std::string_view s) {
  // `s` must not be empty, because byte 0 is read without a check.
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // overlong
    if (b0 == 0xED) high = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;   // overlong
    if (b0 == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    // 0x80-0xC1 and 0xF5-0xFF never start a sequence: they are continuation bytes, overlong
    // two-byte leads, or past the last code point.
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    // A text that is right so far but too short gives SIZE_MAX, not 0. For example, E4 B8 alone at
    // the end gives SIZE_MAX.
    if (i == s.size()) return SIZE_MAX;
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

char32_t DecodeUtf8(std::string_view s, std::size_t length) {
  if (length == 1) return static_cast<unsigned char>(s[0]);
  // 0x7F >> length keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
  // 0x07 for four.
  char32_t c = static_cast<unsigned char>(s[0]) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return c;
}

bool HasNonAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

bool IsValidUtf8(std::string_view bytes, bool mayBeCut) {
  while (!bytes.empty()) {
    const std::size_t n = Utf8SequenceLength(bytes);
    if (n == SIZE_MAX) return mayBeCut;
    if (n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

bool IsWellFormedGbk(std::string_view s, bool mayBeCut) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto first = static_cast<unsigned char>(s[i]);
    if (first < 0x80) continue;
    // 0x80 and 0xFF cannot lead a pair. A lead byte at the very end passes only when more bytes
    // may still follow.
    if (first == 0x80 || first == 0xFF) return false;
    if (i + 1 == s.size()) return mayBeCut;
    const auto second = static_cast<unsigned char>(s[++i]);
    if (second < 0x40 || second == 0x7F || second == 0xFF) return false;
  }
  return true;
}

bool IsValidText(std::string_view bytes, TextEncoding encoding) {
  // A NUL anywhere makes a cell invalid in both encodings, and pure ASCII is valid in both.
  if (bytes.find('\0') != std::string_view::npos) return false;
  if (!HasNonAscii(bytes)) return true;
  if (encoding == TextEncoding::Utf8) return IsValidUtf8(bytes, false);
  return IsWellFormedGbk(bytes, false) && values::GbkToUtf8(bytes).find(kReplacement) == std::string::npos;
}

TextEncoding JudgeEncoding(std::string_view evidence) {
  std::size_t characters = 0, strays = 0;
  for (std::string_view rest = evidence; !rest.empty();) {
    const std::size_t n = Utf8SequenceLength(rest);
    if (n == SIZE_MAX) break;  // cut by the end of the buffer
    if (n == 0) {
      ++strays;
      rest.remove_prefix(1);
      continue;
    }
    // Only multi-byte characters are counted, since ASCII is evidence for neither encoding.
    characters += n > 1;
    rest.remove_prefix(n);
  }
  // Example: 3 stray bytes and 5 UTF-8 characters, with the GBK check passing, give UTF-8; 6
  // strays and 5 characters give GBK.
  if (strays == 0 || !IsWellFormedGbk(evidence, true) || characters > strays) return TextEncoding::Utf8;
  return TextEncoding::Gbk;
}

const char* EncodingName(TextEncoding encoding) { return encoding == TextEncoding::Gbk ? "GBK" : "UTF-8"; }

std::string ToUtf8(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Gbk) return values::GbkToUtf8(text);
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t n = Utf8SequenceLength(text);
    // A sequence cut off at the end is escaped byte by byte as well, because no more text follows
    // here.
    if (n == 0 || n == SIZE_MAX) {
      char escaped[8];
      // "\x" plus two hex digits and the NUL take 5 bytes, within the 8 of the buffer.
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[0]));
      out += escaped;
      text.remove_prefix(1);
      continue;
    }
    out.append(text.substr(0, n));
    text.remove_prefix(n);
  }
  return out;
}

std::string FromUtf8(std::string_view utf8, TextEncoding encoding) {
  return encoding == TextEncoding::Gbk ? values::Utf8ToGbk(utf8) : std::string(utf8);
}

}  // namespace cli
