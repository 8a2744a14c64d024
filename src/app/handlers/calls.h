#pragma once
// The few property and command calls every handler makes, typed: a box's
// text as a number, a number as a box's text, a command's text result.

#include "forms/description/ids.h"
#include "values/arg_value.h"
#include "values/owned_text.h"

namespace app {

/// The number the text of property `index` reads as, by ToNumber (an empty
/// or unreadable text reads as 0).
double ReadNumber(forms::WindowId window, forms::ItemId item, int index);

/// Writes the text FormatNumber makes of `value` with `decimals` places and
/// no thousands separators to property `index`.
void WriteNumber(forms::WindowId window, forms::ItemId item, int index, double value, int decimals);

/// Takes ownership of the text a command handed back.
values::OwnedText TextOf(const values::ArgValue& result);

}  // namespace app
