#pragma once
// ToText: a value of any type as text.

#include "values/arg_value.h"

namespace values {

/// A heap text owned by the caller (null for the empty text): doubles with 13
/// significant digits, singles with 6, integers in decimal, Bool as "真"/"假",
/// DateTime as format 1 of DateTimeToText, a copy of a Text, the bytes of a
/// ByteSet or of an array of a numeric type up to the first zero byte, and
/// the empty text for every other type.
char* ToText(const ArgValue& value);

}  // namespace values
