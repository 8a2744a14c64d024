/*
 * Links the handlers to the property service and CallCommand. ReadNumber turns a box's text into a
 * number through ToNumber, WriteNumber formats through FormatNumber, and TextOf wraps a command's
 * text result in an OwnedText.
 */
#include "app/handlers/calls.h"

#include "forms/runtime/runtime.h"
#include "values/call_command.h"

namespace app {

using values::ArgValue;
using values::CallCommand;
using values::CommandIndex;

double ReadNumber(forms::WindowId window, forms::ItemId item, int index) {
  const values::OwnedText text = forms::ReadText(window, item, index);
  // The OwnedText from ReadText lives until the function returns, so the pointer handed to
  // ToNumber stays valid for the whole call.
  return CallCommand(CommandIndex::ToNumber, {ArgValue::FromText(text.get())}).AsDouble();
}

void WriteNumber(forms::WindowId window, forms::ItemId item, int index, double value, int decimals) {
  const values::OwnedText text = TextOf(CallCommand(
      CommandIndex::FormatNumber, {ArgValue::FromDouble(value), ArgValue::FromInt(decimals), ArgValue::FromBool(false)}));
  forms::WriteText(window, item, index, text.get());
}

values::OwnedText TextOf(const ArgValue& result) {
  // A result of any other type gives an OwnedText holding null rather than a text.
  return values::OwnedText(result.type == values::ValueType::Text ? const_cast<char*>(result.AsText()) : nullptr);
}

}  // namespace app
