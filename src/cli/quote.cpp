/*
 * Prepares outside text for messages. Quote shortens a text but passes its bytes through as they
 * are. EscapeLine rewrites each character that could control a terminal. Both walk the text one
 * UTF-8 sequence at a time, and a byte that starts no valid sequence counts as one character of
 * its own.
 */
#include "cli/quote.h"

#include <cstdio>

#include "cli/encoding.h"

namespace cli {
namespace {

// C0 controls, DEL, C1 controls, the line and paragraph separators, and the embedding, override
// and isolate marks.
bool MustEscape(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x2028 && c <= 0x2029) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

void AppendEscape(std::string& out, char32_t c, bool byte) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  char text[12];
  std::snprintf(text, sizeof text, byte || c < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(c));
  out += text;
}

}  // namespace

std::string Quote(std::string_view text) {
  // A well-formed sequence is one character; so is every byte that is not
  // part of one (a stray continuation byte too, or a run of them would pass
  // uncut).
  std::size_t characters = 0, cut = text.size();
  for (std::size_t i = 0; i < text.size();) {
    // The cut falls where character kQuoteLimit + 1 would start. With 100 ASCII bytes the result
    // is the first 80 bytes, then …' (100 bytes).
    if (characters++ == kQuoteLimit) {
      cut = i;
      break;
    }
    const std::size_t length = Utf8SequenceLength(text.substr(i));
    i += length == 0 || length == SIZE_MAX ? 1 : length;
  }
  std::string out = "'";
  out.append(text.substr(0, cut));
  if (cut == text.size()) return out += '\'';
  out += "…' (";
  out += std::to_string(text.size());
  out += " bytes)";
  return out;
}

std::string EscapeLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  while (!line.empty()) {
    const std::size_t length = Utf8SequenceLength(line);
    // An invalid or truncated sequence is escaped one byte at a time, so the next byte gets its
    // own chance to start a valid sequence.
    if (length == 0 || length == SIZE_MAX) {
      AppendEscape(out, static_cast<unsigned char>(line[0]), true);
      line.remove_prefix(1);
      continue;
    }
    const char32_t c = DecodeUtf8(line, length);
    if (MustEscape(c))
      AppendEscape(out, c, false);
    else
      out.append(line.substr(0, length));
    line.remove_prefix(length);
  }
  return out;
}

}  // namespace cli
