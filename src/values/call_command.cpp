#include "values/call_command.h"

#include <cassert>

#include "values/commands.h"

namespace values {
namespace {

// The library's command table, in its fixed order; LoadWindow and
// UnloadWindow are filled in by the form runtime.
Command g_commands[kCommandCount] = {
    NowCommand,       WeekdayCommand, ToTextCommand,   ToNumberCommand, FormatNumberCommand,
    PowerCommand,     NaturalLogCommand, nullptr,       nullptr,         DateTimeToTextCommand,
};

}  // namespace

Command RegisterCommand(CommandIndex index, Command command) {
  const int i = static_cast<int>(index);
  assert(i >= 0 && i < kCommandCount);
  Command previous = g_commands[i];
  g_commands[i] = command;
  return previous;
}

ArgValue CallCommand(CommandIndex index, int argc, const ArgValue* args) {
  ArgValue result{};  // the frame's result record starts as three zero words
  const int i = static_cast<int>(index);
  assert(i >= 0 && i < kCommandCount);
  if (i >= 0 && i < kCommandCount && g_commands[i]) g_commands[i](&result, argc, args);
  return result;
}

}  // namespace values
