#pragma once
// The runtime's one state record and the live window objects (internal).

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "forms/description/form_block.h"
#include "forms/units/unit.h"
#include "platform/window.h"
#include "forms/runtime/runtime.h"

namespace forms::rt {

/// One loaded window: its live unit objects by item index (0 the window),
/// its menu bar and its modal bookkeeping.
struct LiveWindow {
  WindowId id = 0;
  FormWindow* form = nullptr;
  std::vector<std::unique_ptr<UnitObject>> objects;
  std::vector<int> controlIds;
  std::vector<std::size_t> menuRun;  // item indices of the menu items, in menu order
  std::optional<ItemList> snapshot;  // the item list as it stood at load
  bool modal = false;
  bool firstShowPending = false;
  bool unloadPending = false;
  std::vector<std::pair<WindowId, bool>> disabledWindows;  // with their former enabled state
  std::vector<std::unique_ptr<UnitObject>> retired;  // replaced by a re-creation, freed later

  UnitObject* Object(std::size_t index) const {
    return index < objects.size() ? objects[index].get() : nullptr;
  }
  platform::TopWindow* Top() const { return objects.empty() || !objects[0] ? nullptr : objects[0]->TopLevel(); }
};

struct IdleRoutine {
  WindowId window = 0;
  std::function<void()> routine;
};

struct RuntimeState {
  std::optional<FormBlock> block;
  HandlerTable handlers;
  std::map<WindowId, std::unique_ptr<LiveWindow>> live;
  int suspension = 0;
  WindowId modalWindow = 0;
  bool running = false;
  bool cleanedUp = false;
  EventSource current;
  std::vector<IdleRoutine> idle;
  int menuBuilds = 0;
};

RuntimeState& State();
UnitHost& Host();

/// The stored window, or null.
FormWindow* FindForm(WindowId id);
/// The loaded window, or null.
LiveWindow* FindLive(WindowId id);
/// Item index of `item` (0 or the window's own id: item 0).
std::optional<std::size_t> FindItem(const FormWindow& form, ItemId item);
const UnitDescriptor* DescriptorOf(const FormWindow& form, std::size_t index);

/// The native widget of an item of a loaded window, or null.
platform::Widget* WidgetOf(const LiveWindow& window, std::size_t index);

// Tab pages (tab_pages.cpp).
std::vector<std::vector<ItemId>> TabPages(const FormWindow& form, std::size_t tabIndex);
int CurrentTabPage(const LiveWindow& window, std::size_t tabIndex);
/// True when the item is a direct child of a Tab on a page other than the
/// current one (and that Tab's control exists).
bool OnHiddenTabPage(const LiveWindow& window, ItemId item);
void ApplyTabPageOf(LiveWindow& window, std::size_t tabIndex);

// Menu bar (menu_bar.cpp).
void InstallMenuBar(LiveWindow& window);
std::vector<std::size_t> MenuRun(const FormWindow& form);
std::uint64_t ReadMenuProperty(FormWindow& form, std::size_t index, int property);
void WriteMenuProperty(FormWindow& form, std::size_t index, int property, std::uint64_t value);
void OnMenuCommand(WindowId window, int commandId);

// Tab order (focus_order.cpp): the stored tab order, then the item order.
void ApplyFocusOrder(LiveWindow& window);

// Re-creation after a unit property write (recreate.cpp).
void RecreateControl(LiveWindow& window, std::size_t index);

// Window life (window_loader.cpp, unloading.cpp).
/// What create receives for an item, from its stored record: unit data,
/// state bits, stored geometry, ids, designer name, the runtime as host.
CreateParams StoredCreateParams(const LiveWindow& window, std::size_t index);
void HookTopWindow(LiveWindow& window);
void DestroyWindow(WindowId id, bool deferObjects);
void ReenableDisabledWindows(LiveWindow& window);
bool AnyWindowShown();
void DestroyAllWindows();

// Cursors.
void ApplyCursor(platform::Widget& widget, std::span<const std::uint8_t> cursor);

// Input from the windowing layer (event_dispatch.cpp).
void InstallInputHook();

}  // namespace forms::rt
