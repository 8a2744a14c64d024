// Raising an event (service::kRaiseEvent): from an event record to the item's handler.

#include "forms/runtime/runtime_messages.h"
#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "values/fatal_error.h"

namespace forms {
namespace {

using rt::RuntimeState;
using rt::State;

/// The item whose event table serves `index`: its event source link,
/// followed while the linked item exists and is of the same unit. A chain
/// that loops ends after as many steps as the window has items.
std::size_t FollowEventSourceLink(const FormWindow& form, std::size_t index) {
  const ItemList& items = form.Items();
  const UnitCode unit = items.UnitAt(index);
  for (std::size_t steps = 0; steps < items.Count(); ++steps) {
    const ItemId link = items.Control(index).EventSourceLink();
    if (link == 0 || link == items.IdAt(index)) break;
    const auto linked = items.Find(link);
    if (!linked || items.IsMenuItem(*linked) || items.UnitAt(*linked) != unit) break;
    index = *linked;
  }
  return index;
}

std::int32_t HandlerField(const FormWindow& form, std::size_t index, int event) {
  const ItemList& items = form.Items();
  if (items.IsMenuItem(index)) return event == 0 ? items.MenuItem(index).ClickHandler() : 0;
  return items.Control(index).HandlerFor(event).value_or(0);
}

}  // namespace

bool DispatchEvent(EventRecord& record) {
  record.hasResult = false;
  RuntimeState& state = State();
  if (state.suspension > 0) return false;

  FormWindow* form = rt::FindForm(record.window);
  if (!form) values::FatalRuntimeError(messages::kEventWindowMissing);
  const auto found = rt::FindItem(*form, record.item);
  if (!found) values::FatalRuntimeError(messages::kEventItemMissing);

  std::size_t index = *found;
  const bool menuItem = form->Items().IsMenuItem(index);
  if (!menuItem) index = FollowEventSourceLink(*form, index);

  const UnitDescriptor* descriptor = rt::DescriptorOf(*form, index);
  if (!descriptor || (descriptor->flags & (unitflag::kRaisesEvents | unitflag::kRaisesEventsAlt)) == 0)
    values::FatalRuntimeError(messages::kEventUnitInvalid);

  const HandlerRoutine routine = ResolveHandler(state.handlers, HandlerField(*form, index, record.event));
  if (!routine) return false;

  const EventSource previous = state.current;
  state.current = {record.window, form->Items().IdAt(*found)};
  const HandlerResult result = routine(record.args);
  state.current = previous;  // cleared, or the outer handler of a modal loop
  record.hasResult = result.hasValue;
  record.result = result.value;
  return true;
}

void SuspendEvents() { ++State().suspension; }

void ResumeEvents() {
  if (State().suspension > 0) --State().suspension;
}

int EventSuspensionCount() { return State().suspension; }

}  // namespace forms
