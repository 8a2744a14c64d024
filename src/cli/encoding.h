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

/// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
/// code points past U+10FFFF). With `mayBeCut`, a sequence cut short by the
/// end of `bytes` counts as well-formed: the rest may not be read yet.
bool IsValidUtf8(std::string_view bytes, bool mayBeCut);

/// A text of `encoding` as UTF-8 for a message on the terminal: GBK is
/// converted, bytes that are not UTF-8 become U+FFFD.
std::string ToUtf8(std::string_view text, TextEncoding encoding);

/// A UTF-8 text (a command-line argument) in `encoding`.
std::string FromUtf8(std::string_view utf8, TextEncoding encoding);

}  // namespace cli
