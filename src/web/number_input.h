#pragma once
// The page's typed texts as the window's number reader sees them. Browsers
// hand over UTF-8; the window reads GBK. Only the characters the reader folds
// need their GBK bytes: the full-width forms of ASCII, the ideographic space,
// the full-width tilde and the two stars. Every other non-ASCII character
// stops a number, as any other double-byte character does in the window.

#include <string>
#include <string_view>

namespace web {

/// `utf8` as the GBK bytes the window would hold for the purpose of reading a
/// number: ASCII as it is, the folded characters as their GBK pairs, every
/// other character as one double-byte character that folds to nothing.
/// Malformed UTF-8 bytes count as such other characters.
std::string NumberTextOf(std::string_view utf8);

/// The number the window reads from the text `utf8` (values::TextToNumber).
double ReadTypedNumber(std::string_view utf8);

}  // namespace web
