// Loading a window: its live objects from the stored items, in the order
// the handlers may rely on (event 0 sees every control created).

#include <set>

#include "forms/runtime/message_loop.h"
#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "forms/runtime/control_ids.h"
#include "platform/widget.h"
#include "platform/window.h"

namespace forms {
namespace rt {
namespace {

/// Window events raised right after event 0 while loading.
constexpr int kWindowCreatedEvent = 0;
constexpr int kWindowEvent3 = 3;
constexpr int kWindowEvent4 = 4;
// Raised for the focused control once the window has been shown.
constexpr int kFocusGainedEvent = -7;

/// Creates the window and every control (last item first), hidden.
bool CreateObjects(LiveWindow& window, platform::TopWindow* owner) {
  const ItemList& items = window.form->Items();
  // objects and controlIds are indexed by item index; menu items keep a null object and control id
  // 0.
  window.objects.resize(items.Count());
  window.controlIds.assign(items.Count(), 0);
  const UnitDescriptor* descriptor = DescriptorOf(*window.form, 0);
  // Without a window unit that can create, nothing is created and the load fails.
  if (!descriptor || !descriptor->create) return false;
  CreateParams params = StoredCreateParams(window, 0);
  // owner is null for a modal window and for a window without a parent.
  params.owner = owner;
  window.objects[0] = descriptor->create(params);
  platform::TopWindow* top = window.Top();
  if (!top) return false;
  // Tags the top window with the window id and item 0's id, which OwnerWindowId and OwnerItemId
  // give back later.
  top->SetOwner(window.id, items.IdAt(0));
  HookTopWindow(window);
  // The menu bar is installed before any control exists.
  InstallMenuBar(window);

  int controlId = kFirstControlId;
  // Counts down from the last item to 1, so with 4 items and no menu items the ids are 100 for
  // item 3, 110 for item 2 and 120 for item 1; menu items use up no id.
  for (std::size_t i = items.Count(); i-- > 1;) {
    if (items.IsMenuItem(i)) continue;
    const UnitDescriptor* unit = DescriptorOf(*window.form, i);
    if (!unit || !unit->create) return false;
    CreateParams params = StoredCreateParams(window, i);
    params.parent = top->ChildArea();
    params.controlId = controlId;
    window.controlIds[i] = controlId;
    controlId += kControlIdStep;
    window.objects[i] = unit->create(params);
    // One control that fails to create fails the whole load; objects made so far stay in the
    // vector until the caller destroys the window.
    if (!window.objects[i]) return false;
    if (platform::Widget* widget = window.objects[i]->Widget()) {
      // Every control starts hidden, and ShowControls decides later which ones appear.
      widget->Hide();
      widget->SetOwner(window.id, items.IdAt(i));
      // The reading position follows the item index, not the reverse creation order.
      widget->SetReadingPosition(static_cast<int>(i));
    }
  }
  return true;
}

/// Moves the children of GroupBoxes and Tabs into their containers; returns
/// the ids on Tab pages 1 and up, which stay hidden at first.
std::set<ItemId> Reparent(LiveWindow& window) {
  const ItemList& items = window.form->Items();
  std::set<ItemId> laterPages;
  for (std::size_t i = 1; i < items.Count(); ++i) {
    if (items.IsMenuItem(i)) continue;
    const UnitCode unit = items.UnitAt(i);
    // Only GroupBoxes and Tabs act as containers; the children of other items stay on the window's
    // child area.
    if (unit != unit::kGroupBox && unit != unit::kTab) continue;
    platform::Widget* container = WidgetOf(window, i);
    if (!container) continue;
    for (ItemId child : items.Control(i).Children()) {
      // Child id 0, unknown ids, the window itself and menu items are skipped.
      const auto index = child ? items.Find(child) : std::nullopt;
      if (!index || *index == 0 || items.IsMenuItem(*index)) continue;
      if (platform::Widget* widget = WidgetOf(window, *index)) widget->SetParent(container->ChildArea());
    }
    if (unit == unit::kTab) {
      const auto pages = TabPages(*window.form, i);
      // Page 0 of each Tab is not collected, so only its controls may appear at first.
      for (std::size_t page = 1; page < pages.size(); ++page) laterPages.insert(pages[page].begin(), pages[page].end());
    }
  }
  return laterPages;
}

/// Stacks the controls in item order within each parent: earlier items above.
void FixZOrder(LiveWindow& window) {
  // Raising from the last item down to item 1 leaves item 1 on top, so earlier items stack above
  // later ones.
  for (std::size_t i = window.objects.size(); i-- > 1;)
    if (platform::Widget* widget = WidgetOf(window, i)) widget->Raise();
}

void ShowControls(LiveWindow& window, const std::set<ItemId>& laterPages) {
  const ItemList& items = window.form->Items();
  for (std::size_t i = 1; i < items.Count(); ++i) {
    platform::Widget* widget = WidgetOf(window, i);
    if (!widget) continue;  // menu items and windowless units
    // A control is visible only when its stored state has kVisible and it is not on a later Tab
    // page.
    const bool visible = (items.Control(i).StateFlags() & state::kVisible) && !laterPages.count(items.IdAt(i));
    visible ? widget->Show() : widget->Hide();
  }
}

void RaiseWindowEvent(WindowId id, int event) {
  // A handler of an earlier event may have unloaded the window; then nothing is raised.
  if (!FindLive(id)) return;
  EventRecord record{id, 0, event, {}};
  DispatchEvent(record);
}

/// Disables every other shown window, remembering its enabled state.
void DisableOthers(LiveWindow& window) {
  for (auto& [id, other] : State().live) {
    if (id == window.id) continue;
    platform::TopWindow* top = other->Top();
    // Hidden windows and windows without a top window are neither changed nor recorded.
    if (!top || !top->IsShown()) continue;
    // The former state is kept so that ReenableDisabledWindows leaves a window that was already
    // disabled still disabled.
    window.disabledWindows.emplace_back(id, top->IsEnabled());
    top->SetEnabled(false);
  }
}

void RaiseFocusEvent(WindowId id) {
  platform::Widget* focused = platform::Widget::FocusedWidget();
  LiveWindow* window = FindLive(id);
  if (!window) return;
  // The event is raised only for a control of this window; focus elsewhere raises nothing.
  if (focused && focused->OwnerWindowId() == id) {
    EventRecord record{id, focused->OwnerItemId(), kFocusGainedEvent, {}};
    DispatchEvent(record);
  }
}

/// A modal window over a topmost parent would vanish behind it: it becomes
/// topmost too.
void KeepAboveTopmostParent(LiveWindow& window, WindowId parent) {
  LiveWindow* owner = parent != 0 ? FindLive(parent) : nullptr;
  UnitObject* parentObject = owner ? owner->Object(0) : nullptr;
  UnitObject* object = window.Object(0);
  if (!parentObject || !object) return;
  constexpr int kTopmost = windowprop::kAlwaysOnTop - prop::kFirstUnitProperty;
  // This can only make the window topmost; a parent that is not topmost leaves the window's own
  // setting untouched.
  if (parentObject->Get(kTopmost).number == 1) object->Set(kTopmost, PropertyValue::Number(1));
}

/// Creates the window's live objects, places and shows them; false on failure.
bool Build(LiveWindow& window, platform::TopWindow* owner) {
  // Events stay suspended for the whole build, so no handler runs on a half-built window;
  // ResumeEvents runs on failure too.
  SuspendEvents();
  // Taken before anything is created; DestroyWindow puts this list back, including after a failed
  // build.
  window.snapshot = window.form->SnapshotItems();
  const bool created = CreateObjects(window, owner);
  if (created) {
    const std::set<ItemId> laterPages = Reparent(window);
    FixZOrder(window);
    ApplyFocusOrder(window);
    const ItemList& items = window.form->Items();
    for (std::size_t i = 0; i < items.Count(); ++i)
      if (platform::Widget* widget = WidgetOf(window, i); widget && !items.IsMenuItem(i))
        if (!items.Control(i).Cursor().empty()) ApplyCursor(*widget, items.Control(i).Cursor());
    // OnLoaded runs on the controls from the last item down, then on the window last.
    for (std::size_t i = window.objects.size(); i-- > 1;)
      if (window.objects[i]) window.objects[i]->OnLoaded();
    if (window.objects[0]) window.objects[0]->OnLoaded();
    ShowControls(window, laterPages);
  }
  ResumeEvents();
  return created;
}

}  // namespace

// Fills in only what the stored record holds; parent, owner and controlId keep their CreateParams
// defaults for the caller to set.
CreateParams StoredCreateParams(const LiveWindow& window, std::size_t index) {
  const ItemList& items = window.form->Items();
  const ControlView record = items.Control(index);
  const Geometry g = record.Bounds();
  CreateParams params;
  params.unitData = record.UnitData();
  params.disabled = (record.StateFlags() & state::kDisabled) != 0;
  params.tabStop = (record.StateFlags() & state::kTabStop) != 0;
  params.left = g.left;
  params.top = g.top;
  params.width = g.width;
  params.height = g.height;
  params.windowId = window.id;
  params.itemId = items.IdAt(index);
  params.designerName = std::string(record.Name());
  params.host = &Host();
  return params;
}

int LoadWindowObject(WindowId id, WindowId parent, bool modal, bool viaService) {
  FormWindow* form = FindForm(id);
  // An unknown window, or one with no items, fails with -1.
  if (!form || form->Items().Count() == 0) return -1;

  if (LiveWindow* shown = FindLive(id)) {
    // An already loaded window is only restored or activated and reports success; one waiting on a
    // deferred unload is destroyed at once and loaded afresh.
    if (!shown->unloadPending) {
      platform::TopWindow* top = shown->Top();
      if (top && top->IsMinimized()) top->Restore();
      else if (top) top->Activate();
      return 0;
    }
    DestroyWindow(id, true);
  }
  // A modal window gets no owner; a parent of a non-modal one must exist.
  platform::TopWindow* owner = nullptr;
  // A non-modal window whose parent is not loaded fails before anything is created.
  if (!modal && parent != 0) {
    owner = LiveTopWindow(parent);
    if (!owner) return -1;
  }

  auto created = std::make_unique<LiveWindow>();
  created->id = id;
  created->form = form;
  LiveWindow& window = *created;
  // Entered in the live map before Build, so lookups by id during the build find it; on failure
  // DestroyWindow takes it out again.
  State().live[id] = std::move(created);
  if (!Build(window, owner)) {
    DestroyWindow(id, true);
    return -1;
  }
  // A modal window is a dialog to assistive technology, and Esc closes it.
  window.Top()->SetDialog(modal);

  RaiseWindowEvent(id, kWindowCreatedEvent);
  RaiseWindowEvent(id, kWindowEvent3);
  RaiseWindowEvent(id, kWindowEvent4);
  // Any of these handlers may have unloaded the window; the load still counts as a success.
  LiveWindow* live = FindLive(id);
  if (!live) return 0;

  const bool storedVisible = (form->Items().Control(0).StateFlags() & state::kVisible) != 0;
  if (storedVisible) {
    // startpos::kMinimized and kMaximized choose the show state, startpos::kCentred centres the
    // window, and any other value shows it normally.
    const auto start = live->objects[0]->Get(windowprop::kStartPosition - prop::kFirstUnitProperty).number;
    using State = platform::TopWindow::ShowState;
    const State state = start == static_cast<std::uint64_t>(startpos::kMinimized)   ? State::Minimized
                        : start == static_cast<std::uint64_t>(startpos::kMaximized) ? State::Maximized
                                                                                    : State::Normal;
    live->Top()->ShowWindow(start == static_cast<std::uint64_t>(startpos::kCentred), state);
    RaiseFocusEvent(id);
    // The focus handler may have unloaded the window, hence the lookup again.
    live = FindLive(id);
    if (!live) return 0;
  }
  // Other shown windows are disabled only after this one has been shown.
  if (modal) {
    live->modal = true;
    DisableOthers(*live);
  }
  // The focus is taken before OnShown and given back afterwards, if it was on this window and the
  // window is still loaded.
  platform::Widget* focused = platform::Widget::FocusedWidget();
  for (std::size_t i = live->objects.size(); i-- > 1;)
    if (live->objects[i]) live->objects[i]->OnShown();
  if (focused && focused->OwnerWindowId() == id && FindLive(id)) focused->SetFocus();
  // Left true for a window loaded outside the service path; LoadStartupWindow clears it itself.
  live->firstShowPending = true;

  // Only a load through the service of a window stored as visible clears the flag and, when modal,
  // enters RunModalLoop before returning.
  if (viaService && storedVisible) {
    live->firstShowPending = false;
    if (modal) {
      KeepAboveTopmostParent(*live, parent);
      RunModalLoop(id);
    }
  }
  return 0;
}

}  // namespace rt

int LoadWindow(const LoadRequest& request) {
  // viaService is true here, so a visible modal window runs its modal loop within this call.
  return rt::LoadWindowObject(request.window, request.parent, request.modal, true);
}

platform::TopWindow* LiveTopWindow(WindowId window) {
  rt::LiveWindow* live = rt::FindLive(window);
  return live ? live->Top() : nullptr;
}

}  // namespace forms
