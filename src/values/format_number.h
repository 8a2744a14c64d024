#pragma once
// FormatNumber: a real number as the text a window shows, rounded to a count
// of decimals, with at most 13 significant digits, zero-filled and optionally
// grouped in thousands.

#include <cstdint>
#include <optional>

namespace values {

/// Rounds half away from zero to `decimals` places (negative counts round to
/// tens, hundreds, …), nudging the scaled magnitude by 1e-12 first so that
/// 1.005 gives 1.01. Zero, infinities and NaN come back unchanged. A count so
/// large that the scaled value leaves the double range leaves the value
/// unchanged (its digits do not reach that far); a negative count beyond the
/// double range gives zero of the value's sign.
double RoundToDecimals(double value, std::int32_t decimals);

/// The text of `value`: rounded when `decimals` is given, written with at most
/// 13 significant digits, zero-filled up to `decimals` places when that is
/// above 0, and grouped with commas when `thousands`. With decimals above 0 a
/// non-zero rounded value below 1e13 is always written in fixed form before
/// the fill; exponent-form and non-finite texts are never filled or grouped.
/// The zero fill is exact whatever the count; a text the heap cannot hold
/// ends in the fatal allocation error. Returns a heap block (never null) that
/// the caller releases with FreeBlock. One heap allocation per call.
char* FormatNumber(double value, std::optional<std::int32_t> decimals, bool thousands);

}  // namespace values
