// Re-creating a control whose property change needs a new native control.

#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "platform/event_loop.h"
#include "platform/widget.h"

namespace forms::rt {
namespace {

/// The stored parameters with what the old control has now: its data,
/// enabled state, parent, control id and geometry.
CreateParams ParamsFrom(LiveWindow& window, std::size_t index, UnitObject& old, std::span<const std::uint8_t> data) {
  CreateParams params = StoredCreateParams(window, index);
  platform::Widget* oldWidget = old.Widget();
  platform::TopWindow* top = window.Top();
  params.unitData = data;
  params.controlId = index < window.controlIds.size() ? window.controlIds[index] : 0;
  params.parent = oldWidget ? oldWidget->Parent() : (top ? top->ChildArea() : nullptr);
  if (oldWidget) {
    params.disabled = !oldWidget->IsEnabled();
    const platform::Rect r = oldWidget->Geometry();
    params.left = r.left;
    params.top = r.top;
    params.width = r.width;
    params.height = r.height;
  }
  return params;
}

void MoveChildren(LiveWindow& window, ItemId container, platform::Widget& to) {
  const ItemList& items = window.form->Items();
  for (std::size_t i = 1; i < items.Count(); ++i) {
    if (items.IsMenuItem(i) || items.Control(i).Parent() != container) continue;
    if (platform::Widget* child = WidgetOf(window, i)) child->SetParent(to.ChildArea());
  }
}

}  // namespace

void RecreateControl(LiveWindow& window, std::size_t index) {
  UnitObject* old = window.Object(index);
  const UnitDescriptor* descriptor = DescriptorOf(*window.form, index);
  if (index == 0 || !old || !descriptor || !descriptor->create) return;

  SuspendEvents();
  const std::vector<std::uint8_t> saved = old->SaveAll();
  std::unique_ptr<UnitObject> fresh = descriptor->create(ParamsFrom(window, index, *old, saved));
  if (!fresh) {  // a failed re-creation keeps the old control
    ResumeEvents();
    return;
  }
  const ItemId id = window.form->Items().IdAt(index);
  platform::Widget* oldWidget = old->Widget();
  platform::Widget* widget = fresh->Widget();
  bool hadFocus = false;
  if (widget) {
    widget->SetOwner(window.id, id);
    widget->SetReadingPosition(static_cast<int>(index));
    if (descriptor->flags & unitflag::kContainer) MoveChildren(window, id, *widget);
    if (descriptor->flags & unitflag::kPaged) {
      const int page = tabprop::kCurrentPage - prop::kFirstUnitProperty;
      fresh->Set(page, old->Get(page));
    }
    ApplyCursor(*widget, window.form->Items().Control(index).Cursor());
    if (oldWidget) {
      widget->StackUnder(*oldWidget);
      if (oldWidget->IsShown()) widget->Show();
      hadFocus = oldWidget->HasFocus();
      oldWidget->Hide();
    }
    widget->Repaint();
  }
  // The old control may be the one whose report is being handled: free it
  // after the handler has returned.
  window.retired.push_back(std::move(window.objects[index]));
  window.objects[index] = std::move(fresh);
  const WindowId windowId = window.id;
  platform::PostDeferred([windowId] {
    if (LiveWindow* live = FindLive(windowId)) live->retired.clear();
  });

  // The new control takes the old one's place in the tab order.
  if (widget) ApplyFocusOrder(window);
  if (descriptor->flags & unitflag::kPaged) ApplyTabPageOf(window, index);
  if (hadFocus && widget) widget->SetFocus();
  ResumeEvents();
}

}  // namespace forms::rt
