/*
 * Keeps the runtime's single state record as a function-local static, created on first use, and
 * offers lookups over it. A stored window comes from the form block, a loaded window from the live
 * map, and an item index, unit descriptor or native widget from those two. The public queries at
 * the end only read that record and change nothing.
 */
#include "forms/runtime/runtime_state.h"

#include "forms/runtime/services.h"
#include "forms/runtime/testing.h"
#include "platform/widget.h"

namespace forms::rt {

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

FormWindow* FindForm(WindowId id) {
  auto& block = State().block;
  return block ? block->FindWindow(id) : nullptr;
}

LiveWindow* FindLive(WindowId id) {
  auto& live = State().live;
  const auto it = live.find(id);
  return it == live.end() ? nullptr : it->second.get();
}

std::optional<std::size_t> FindItem(const FormWindow& form, ItemId item) {
  // Item 0 maps to index 0 whenever the window has any items at all; an empty item list gives
  // nullopt instead.
  if (item == 0) return form.Items().Count() > 0 ? std::optional<std::size_t>(0) : std::nullopt;
  return form.Items().Find(item);
}

const UnitDescriptor* DescriptorOf(const FormWindow& form, std::size_t index) {
  return FindUnitDescriptor(form.Items().UnitAt(index));
}

platform::Widget* WidgetOf(const LiveWindow& window, std::size_t index) {
  UnitObject* object = window.Object(index);
  if (!object) return nullptr;
  // For the window itself, at index 0, its top-level window is returned in place of the unit's
  // widget whenever it has one.
  if (index == 0 && object->TopLevel()) return object->TopLevel();
  return object->Widget();
}

}  // namespace forms::rt

namespace forms {

EventSource CurrentEventSource() { return rt::State().current; }

bool IsWindowLoaded(WindowId window) { return rt::FindLive(window) != nullptr; }

int MenuBarBuildsForTesting() { return rt::State().menuBuilds; }

}  // namespace forms
