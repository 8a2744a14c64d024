// 时钟1: the local date and time into 标签47 at every tick. The label skips
// a caption equal to the one it shows, so the ticks within one second cost
// no repaint.

#include "app/handlers/calls.h"
#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "forms/runtime/runtime.h"
#include "forms/units/label.h"
#include "values/call_command.h"

namespace app::handlers {

void onClockTick() {
  using values::ArgValue;
  using values::CommandIndex;
  const ArgValue now = values::CallCommand(CommandIndex::Now, {});
  // Format omitted: date and time.
  const values::OwnedText text = TextOf(values::CallCommand(CommandIndex::DateTimeToText, {now, ArgValue{}}));
  forms::WriteText(mainwin::kWindow, mainwin::kClockLabel, forms::labelprop::kCaption, text.get());
}

}  // namespace app::handlers
