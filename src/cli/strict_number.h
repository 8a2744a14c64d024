#pragma once
// The command line's reading of a number: the program's own reader
// (NormalizeFullWidth, TextToNumber), but only for a text that is one number
// and nothing else.

#include <optional>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

/// How the bytes of a cell or an argument are encoded.
enum class TextEncoding { Utf8, Gbk };

/// The number a whole text spells, or nullopt when it spells anything else.
///
/// The text is folded first as the window folds it: full-width forms of the
/// ASCII characters (digits, signs, point, letters) and the ideographic space
/// become their ASCII forms. What remains, with blanks (space, tab, CR, LF,
/// VT, FF) trimmed at both ends, must be exactly
///
///     [+|-] (digits [. [digits]] | . digits) [(e|E|d|D) [+|-] digits]
///
/// and is then read by TextToNumber, so an accepted text gives the same
/// number as in the window (an exponent beyond the double range gives a
/// signed infinity or 0). Refused: the empty text, blanks only, "12abc",
/// "1 000", "1,5", "0x10", "inf", "nan", a lone sign or point, an exponent
/// without digits ("1e"), a NUL byte, bytes that are not valid in
/// `encoding`, and any character that does not fold to ASCII.
///
/// Refused too: a mantissa of more than kMaxStrictDigits digits. The
/// reader takes an exponent beyond ±5200 as ±5201, which such digits could
/// bring back into range, so the number would be read wrong.
std::optional<double> ReadStrictNumber(std::string_view text, TextEncoding encoding);

/// Below the reader's exponent clamp (5200) by more than the double range
/// (about 10^±324) and the digits of a double.
inline constexpr std::size_t kMaxStrictDigits = 4800;

/// Why ReadStrictNumber refuses `text`, for a message after the quoted
/// text: "is not a number", or that it has too many digits.
std::string WhyNotANumber(std::string_view text, TextEncoding encoding);

/// The grammar above on an ASCII text already folded and trimmed.
bool IsOneNumber(std::string_view ascii);

}  // namespace cli
