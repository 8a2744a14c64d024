#pragma once
// The two encodings a CSV file may come in (UTF-8, or GBK as Chinese
// spreadsheet programs save it), telling them apart, and the conversions
// messages need.

#include <string>
#include <string_view>

#include "cli/strict_number.h"

namespace cli {

/// --encoding: auto finds the encoding from the bytes.
enum class EncodingChoice { Auto, Utf8, Gbk };

bool HasNonAscii(std::string_view bytes);

/// The length of the well-formed UTF-8 sequence at the start of `s` (not
/// empty): 0 when it is not one, SIZE_MAX when `s` ends before it does.
std::size_t Utf8SequenceLength(std::string_view s);

/// The code point of the well-formed sequence of `length` bytes at the
/// start of `s` (as Utf8SequenceLength measured it).
char32_t DecodeUtf8(std::string_view s, std::size_t length);

/// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
/// code points past U+10FFFF). With `mayBeCut`, a sequence cut short by the
/// end of `bytes` counts as well-formed: the rest may not be read yet.
bool IsValidUtf8(std::string_view bytes, bool mayBeCut);

/// Whether every double-byte character of a GBK text is whole: a first byte
/// 0x81-0xFE followed by a second byte 0x40-0xFE other than 0x7F. With
/// `mayBeCut`, a first byte at the very end counts as whole.
bool IsWellFormedGbk(std::string_view bytes, bool mayBeCut);

/// Whether a cell is a valid text of `encoding`: no NUL, and for UTF-8
/// well-formed, for GBK well-formed with every character in the table.
bool IsValidText(std::string_view bytes, TextEncoding encoding);

/// The encoding of a file whose first bytes (at most one buffer; the last
/// character may be cut) are `evidence` and not all ASCII, as a careful
/// reader would take it: UTF-8 when the bytes are well-formed UTF-8, or
/// when they cannot be GBK, or when they hold more UTF-8 characters than
/// stray bytes; GBK otherwise.
TextEncoding JudgeEncoding(std::string_view evidence);

/// The name of an encoding in messages: "UTF-8", "GBK".
const char* EncodingName(TextEncoding encoding);

/// A text of `encoding` as UTF-8 for a message on the terminal: GBK is
/// converted (a byte outside the table becomes U+FFFD), a byte that is not
/// UTF-8 becomes the text \xNN.
std::string ToUtf8(std::string_view text, TextEncoding encoding);

/// A UTF-8 text (a command-line argument) in `encoding`.
std::string FromUtf8(std::string_view utf8, TextEncoding encoding);

}  // namespace cli
