// Unloading windows and ending the program when its last window is gone.

#include <algorithm>
#include <vector>

#include "forms/runtime/runtime_messages.h"
#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "platform/event_loop.h"
#include "platform/widget.h"
#include "platform/window.h"
#include "values/fatal_error.h"

namespace forms {
namespace rt {
namespace {

constexpr int kCloseRequestEvent = 1;
constexpr int kExitCodeNormal = 0;

/// Depth of a control in its container chain (0: directly on the window).
int Depth(const FormWindow& form, std::size_t index) {
  const ItemList& items = form.Items();
  int depth = 0;
  for (ItemId parent = items.Control(index).Parent(); parent != 0 && depth < static_cast<int>(items.Count()); ++depth) {
    const auto found = items.Find(parent);
    if (!found || *found == 0 || items.IsMenuItem(*found)) break;
    parent = items.Control(*found).Parent();
  }
  return depth;
}

/// The order in which a window's live objects are freed: controls inside
/// containers before their containers; the window itself (item 0) last.
/// Worked out while the window's records are at hand, so that a deferred
/// free needs nothing but the live objects.
std::vector<std::size_t> FreeOrder(const LiveWindow& window) {
  std::vector<std::size_t> order;
  for (std::size_t i = 1; i < window.objects.size(); ++i)
    if (window.objects[i]) order.push_back(i);
  std::vector<int> depth(window.objects.size(), 0);
  for (std::size_t i : order) depth[i] = Depth(*window.form, i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
  return order;
}

/// Frees the live objects: replaced ones first, then the controls in `order`,
/// the window last.
void FreeObjects(LiveWindow& window, const std::vector<std::size_t>& order) {
  window.retired.clear();
  for (std::size_t i : order) window.objects[i].reset();
  if (!window.objects.empty()) window.objects[0].reset();
}

/// The window's close box: event 1 first; a handler answering 0 keeps it.
bool OnCloseRequested(WindowId id) {
  LiveWindow* window = FindLive(id);
  if (!window) return true;
  EventRecord record{id, 0, kCloseRequestEvent, {}};
  if (DispatchEvent(record) && record.hasResult && record.result == 0) return false;
  DestroyWindow(id, true);
  return false;  // already hidden and on its way out
}

}  // namespace

void HookTopWindow(LiveWindow& window) {
  platform::TopWindow* top = window.Top();
  const WindowId id = window.id;
  top->onCloseRequested = [id] { return OnCloseRequested(id); };
  top->onMenuCommand = [id](int commandId) { OnMenuCommand(id, commandId); };
}

void ReenableDisabledWindows(LiveWindow& window) {
  for (const auto& [id, wasEnabled] : window.disabledWindows)
    if (platform::TopWindow* top = LiveTopWindow(id)) top->SetEnabled(wasEnabled);
  window.disabledWindows.clear();
}

bool AnyWindowShown() {
  for (const auto& [id, window] : State().live)
    if (platform::TopWindow* top = window->Top(); top && top->IsShown()) return true;
  return false;
}

void DestroyWindow(WindowId id, bool deferObjects) {
  RuntimeState& state = State();
  const auto it = state.live.find(id);
  if (it == state.live.end()) return;
  std::shared_ptr<LiveWindow> window(std::move(it->second));
  state.live.erase(it);

  ReenableDisabledWindows(*window);
  if (state.modalWindow == id) state.modalWindow = 0;
  if (platform::TopWindow* top = window->Top()) top->Hide();
  // The next load starts again from the records as they stood at load.
  if (window->snapshot) window->form->Items() = std::move(*window->snapshot);

  std::vector<std::size_t> order = FreeOrder(*window);
  if (deferObjects) {
    // The report being handled may come from one of these controls.
    platform::PostDeferred([window, order = std::move(order)] { FreeObjects(*window, order); });
  } else {
    FreeObjects(*window, order);
  }
  if (state.running && !AnyWindowShown()) platform::Quit(kExitCodeNormal);
}

void DestroyAllWindows() {
  while (!State().live.empty()) {
    auto window = std::move(State().live.begin()->second);
    State().live.erase(State().live.begin());
    // Hidden first, as when one window is unloaded: freeing the focused
    // control of a shown window would hand the focus to the next control,
    // whose handler would run for a window that is gone.
    if (platform::TopWindow* top = window->Top()) top->Hide();
    FreeObjects(*window, FreeOrder(*window));
  }
}

}  // namespace rt

void UnloadWindow(WindowId id, bool now) {
  rt::LiveWindow* window = rt::FindLive(id);
  if (!window) values::FatalRuntimeError(messages::kNoSuchWindowOrItem);
  if (now) {
    rt::DestroyWindow(id, true);
    return;
  }
  window->unloadPending = true;
  platform::PostDeferred([id] {
    rt::LiveWindow* pending = rt::FindLive(id);
    if (!pending || !pending->unloadPending) return;
    pending->unloadPending = false;
    rt::DestroyWindow(id, true);
  });
}

}  // namespace forms
