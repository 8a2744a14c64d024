#pragma once
// Text from outside (cells, header names, arguments, file names) on its way
// into a message on the terminal: quoted and cut to a readable length, and
// every line escaped so that nothing in it can move the cursor, ring the
// bell, change colours or start a second line.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

/// Characters of a quoted text shown before it is cut.
inline constexpr std::size_t kQuoteLimit = 80;

/// `text` in single quotes. A text of more than kQuoteLimit characters is
/// cut there (never inside a UTF-8 sequence) and its full length noted:
/// 'abc…' (15728640 bytes).
std::string Quote(std::string_view text);

/// A line as it may reach a terminal: control characters (C0, DEL and C1)
/// become \n, \r, \t or \xNN (\u0085 for C1), the characters that reorder
/// text (U+202A-U+202E, U+2066-U+2069) and the line and paragraph
/// separators become \uNNNN, and bytes that are not UTF-8 become \xNN.
/// Everything else is copied.
std::string EscapeLine(std::string_view line);

}  // namespace cli
