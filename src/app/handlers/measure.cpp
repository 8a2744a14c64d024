// The humidity page's start-up and the quantity label before 编辑框1.

#include "app/handlers/calls.h"
#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "forms/runtime/runtime.h"
#include "forms/units/combo_box.h"
#include "forms/units/label.h"
#include "forms/units/unit.h"
#include "values/call_command.h"

namespace app::handlers {

using namespace mainwin;
using values::ArgValue;
using values::CallCommand;
using values::CommandIndex;

void onMainWindowCreated() {
  // The weekday number, 0 = Sunday … 6 = Saturday, written once: it stays the
  // weekday the program started on.
  const ArgValue now = CallCommand(CommandIndex::Now, {});
  const std::int32_t weekday = CallCommand(CommandIndex::Weekday, {now}).AsInt();
  const values::OwnedText text =
      TextOf(CallCommand(CommandIndex::ToText, {ArgValue::FromDouble(static_cast<double>(weekday) - 1.0)}));
  forms::WriteText(kWindow, kWeekdayLabel, forms::labelprop::kCaption, text.get());

  onMeasureSelected();
}

void onMeasureSelected() {
  const std::int32_t k = forms::ReadInt(kWindow, kMeasureList, forms::comboprop::kSelection);
  // No item selected: the label shown stays.
  if (k < 0 || k >= humidity::kMeasureCount) return;
  const forms::ItemId shown = kMeasureLabels[static_cast<std::size_t>(k)];
  for (forms::ItemId label : kQuantityLabels) forms::WriteBool(kWindow, label, forms::prop::kVisible, label == shown);
}

}  // namespace app::handlers
