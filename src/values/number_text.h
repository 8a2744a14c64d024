#pragma once
// The general-format writing of a double with a limited count of significant
// digits, shared by FormatNumber (13 digits) and ToText (13 for doubles, 6 for
// singles). Locale-independent.

#include <cstddef>

namespace values {

/// Enough for the longest text: a sign, "0.", 323 zeros and 13 digits.
inline constexpr std::size_t kNumberTextCapacity = 400;

enum class NumberForm {
  Fixed,     // digits with at most one point: may be zero-filled and grouped
  Exponent,  // d.ddde+XXX
  NonFinite, // 1.#INF, -1.#INF, -1.#IND, 1.#QNAN, -1.#QNAN
};

struct NumberText {
  std::size_t length = 0;
  NumberForm form = NumberForm::Fixed;
};

/// Writes x with at most `digits` significant digits (1 to 17): the 17-digit
/// correctly rounded decimal of |x| is cut to `digits` digits, a following
/// digit of 5 or more rounding up. Exponent form when the decimal exponent E
/// is below -4 or at least `digits`; with `fixedWhenSmall`, a value with
/// E < -4 is written in fixed form too ("0.00001"). Zero never shows a sign.
/// `out` must hold kNumberTextCapacity bytes; the text is zero-terminated.
NumberText WriteNumberText(double x, int digits, bool fixedWhenSmall, char* out);

}  // namespace values
