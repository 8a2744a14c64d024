#pragma once
// The runtime's service dispatcher, as units and commands call it, and the
// records its services take.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "forms/description/handler.h"
#include "forms/description/ids.h"

#include "platform/input.h"

namespace platform {
class TopWindow;
}

namespace forms {

class UnitObject;

/// Service numbers of the dispatcher.
namespace service {
inline constexpr int kWindowTable = 1001;      // -> FormBlock*
inline constexpr int kUnitDescriptor = 1002;   // a: unit code -> const UnitDescriptor* or null
inline constexpr int kWindowDestroyed = 2000;  // a: window id: forget its live objects
inline constexpr int kLoadWindow = 2005;       // a: LoadRequest* -> 0 success, -1 failure
inline constexpr int kFindLiveObject = 2006;   // a: window id, b: item id or 0 -> UnitObject* or null
inline constexpr int kLiveObject = 2007;       // as 2006; fatal error when there is none
inline constexpr int kRaiseEvent = 2008;       // a: EventRecord* -> 1 handled, 0 not
inline constexpr int kSuspendEvents = 2009;    // start of a window load
inline constexpr int kResumeEvents = 2010;     // end of a window load (never below 0)
inline constexpr int kAllocate = 2024;         // a: byte count, b: may-fail -> block
}  // namespace service

/// What service::kLoadWindow is asked to load.
struct LoadRequest {
  WindowId window = 0;
  WindowId parent = 0;  // 0: none
  bool modal = false;
};

/// The record of service::kRaiseEvent: the event, and the handler's answer.
struct EventRecord {
  WindowId window = 0;
  ItemId item = 0;  // 0: the window's own item
  int event = 0;
  std::span<const std::int32_t> args;
  bool hasResult = false;
  std::int32_t result = 0;
};

/// Calls one service; unknown numbers give 0.
std::intptr_t RuntimeService(int number, std::intptr_t a = 0, std::intptr_t b = 0);

/// Event dispatch (service 2008): true when a handler ran.
bool DispatchEvent(EventRecord& record);
void SuspendEvents();
void ResumeEvents();
int EventSuspensionCount();

/// Routines run each time the loop is about to wait, last registered first,
/// as long as their window is loaded.
void AddIdleRoutine(WindowId window, std::function<void()> routine);

/// Loads a window (service 2005): 0 success, -1 failure. A modal load
/// returns when the window has closed.
int LoadWindow(const LoadRequest& request);
/// Unloads a loaded window: at once, or (not `now`) after the current
/// handler returns. Fatal error "指定窗口或窗口组件不存在或尚未载入" when the
/// window is not loaded.
void UnloadWindow(WindowId window, bool now);

/// Installs LoadWindow and UnloadWindow in the command table (start-up).
void RegisterWindowCommands();

/// The live object of an item of a loaded window (item 0 or the window's
/// own id: the window), or null (service kFindLiveObject).
UnitObject* FindLiveObject(WindowId window, ItemId item);

/// The top-level window of a loaded window, or null.
platform::TopWindow* LiveTopWindow(WindowId window);

/// The windowing layer's input report for a control of ours, as common
/// events -1 ... -12: a handler answering 0 drops a key, mouse or wheel
/// report; for a typed character non-zero replaces it and 0 drops it.
platform::InputAnswer PreTranslateInput(platform::Widget& target, const platform::InputEvent& input);

}  // namespace forms
