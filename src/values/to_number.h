#pragma once
// ToNumber: any value as a double; texts are read as decimal numbers after
// folding GBK full-width characters to ASCII. Never fails: text that is not a
// number reads as the number its longest valid beginning spells, or 0.

#include <cstddef>
#include <string>
#include <string_view>

#include "values/arg_value.h"

namespace values {

/// Folds the GBK full-width forms of the ASCII printable characters (first
/// byte 0xA3), the ideographic space, the full-width tilde and the two stars
/// to ASCII; other double-byte characters are copied, a lone first byte at the
/// end is dropped. With `dropBlanks`, blanks (folded ones too) are dropped.
/// A null text folds to "".
std::string NormalizeFullWidth(const char* text, bool dropBlanks);

/// Reads a decimal number from the start of a GBK text (null is ""): leading
/// white space, a sign, digits with an optional point, an optional exponent
/// with e, E, d or D (magnitudes above 5200 count as 5201); the rest is
/// ignored. Full-width characters read as their ASCII forms. Overflow gives
/// a signed infinity, underflow 0, no number 0.
double TextToNumber(const char* text);

/// The number at the very start of a text, and how long it is.
struct LeadingNumber {
  std::size_t length;  // in bytes; 0 when the text does not start with a number
  double value;        // 0 when length is 0
};

/// Reads a number where `text` starts, as TextToNumber reads one but with no
/// white space skipped: a sign, digits with an optional point (at least one
/// digit), and an exponent only when its letter is followed by digits (an
/// optional sign between). Full-width characters read as their ASCII forms.
/// The text need not be zero-terminated; nothing past its end is read. So a
/// whole text is one number exactly when it is not empty and `length` is
/// its size.
LeadingNumber ReadLeadingNumber(std::string_view text);

/// ToNumber of an argument of any type (DateTime, ByteSet, arrays and other
/// types give 0).
double ToNumber(const ArgValue& value);

}  // namespace values
