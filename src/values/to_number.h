#pragma once
// ToNumber: any value as a double; texts are read as decimal numbers after
// folding GBK full-width characters to ASCII. Never fails: text that is not a
// number reads as the number its longest valid beginning spells, or 0.

#include <string>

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

/// ToNumber of an argument of any type (DateTime, ByteSet, arrays and other
/// types give 0).
double ToNumber(const ArgValue& value);

}  // namespace values
