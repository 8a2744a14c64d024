#pragma once
// The one calling frame through which handlers reach the command library.

#include <initializer_list>

#include "values/arg_value.h"

namespace values {

/// Positions in the library's command table.
enum class CommandIndex : int {
  Now = 0,
  Weekday = 1,
  ToText = 2,
  ToNumber = 3,
  FormatNumber = 4,
  Power = 5,
  NaturalLog = 6,
  LoadWindow = 7,    // registered by the form runtime
  UnloadWindow = 8,  // registered by the form runtime
  DateTimeToText = 9,
};
inline constexpr int kCommandCount = 10;

/// A command writes its result into `result` (zeroed by the frame), its type
/// word included; the frame hands the record back as the command left it.
/// `argc` is always the declared count; omitted optionals arrive as Omitted.
using Command = void (*)(ArgValue* result, int argc, const ArgValue* args);

/// Installs a command in the table (the runtime registers LoadWindow and
/// UnloadWindow). Returns the previous entry.
Command RegisterCommand(CommandIndex index, Command command);

/// Calls a command with `argc` arguments and hands back its result record.
/// A command that is not registered yields a zero result (type Omitted).
ArgValue CallCommand(CommandIndex index, int argc, const ArgValue* args);
inline ArgValue CallCommand(CommandIndex index, std::initializer_list<ArgValue> args) {
  return CallCommand(index, static_cast<int>(args.size()), args.begin());
}

}  // namespace values
