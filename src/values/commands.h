#pragma once
// The commands of the library in calling-frame form (see call_command.h).
// Each reads its declared arguments and writes its result record.

#include "values/arg_value.h"

namespace values {

void NowCommand(ArgValue* result, int argc, const ArgValue* args);
void WeekdayCommand(ArgValue* result, int argc, const ArgValue* args);
void ToTextCommand(ArgValue* result, int argc, const ArgValue* args);
void ToNumberCommand(ArgValue* result, int argc, const ArgValue* args);
void FormatNumberCommand(ArgValue* result, int argc, const ArgValue* args);
void PowerCommand(ArgValue* result, int argc, const ArgValue* args);
void NaturalLogCommand(ArgValue* result, int argc, const ArgValue* args);
void DateTimeToTextCommand(ArgValue* result, int argc, const ArgValue* args);

}  // namespace values
