// The service dispatcher and the two window commands of the library.

#include "forms/runtime/runtime_messages.h"
#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "values/call_command.h"
#include "values/fatal_error.h"
#include "values/memory.h"

namespace forms {
namespace {

/// LoadWindow: window reference, parent reference (optional), Bool modal
/// -> Bool loaded.
void LoadWindowCommand(values::ArgValue* result, int argc, const values::ArgValue* args) {
  LoadRequest request;
  // A missing argument falls back to 0, no parent and non-modal; parent and modal are read only
  // when IsPresent reports the argument as given.
  request.window = argc > 0 ? args[0].low : 0;
  request.parent = argc > 1 && args[1].IsPresent() ? args[1].low : 0;
  request.modal = argc > 2 && args[2].IsPresent() && args[2].low != 0;
  *result = values::ArgValue::FromBool(LoadWindow(request) == 0);
}

/// UnloadWindow: window reference, one optional argument; given, the window
/// goes at once, else after the current handler returns.
void UnloadWindowCommand(values::ArgValue*, int argc, const values::ArgValue* args) {
  const WindowId window = argc > 0 ? args[0].low : 0;
  // Only the presence of the second argument counts, not its value, so any given value unloads at
  // once.
  const bool now = argc > 1 && args[1].IsPresent();
  UnloadWindow(window, now);
}

}  // namespace

UnitObject* FindLiveObject(WindowId window, ItemId item) {
  rt::LiveWindow* live = rt::FindLive(window);
  if (!live) return nullptr;
  // The index comes from FindItem, so item 0 gives the window's own object at index 0; an index
  // beyond the objects vector gives null through Object.
  const auto index = rt::FindItem(*live->form, item);
  return index ? live->Object(*index) : nullptr;
}

void RegisterWindowCommands() {
  values::RegisterCommand(values::CommandIndex::LoadWindow, &LoadWindowCommand);
  values::RegisterCommand(values::CommandIndex::UnloadWindow, &UnloadWindowCommand);
}

std::intptr_t RuntimeService(int number, std::intptr_t a, std::intptr_t b) {
  switch (number) {
    case service::kWindowTable: {
      auto& block = rt::State().block;
      // The address of the FormBlock held in the optional, or 0 before StartUp has loaded one.
      return block ? reinterpret_cast<std::intptr_t>(&*block) : 0;
    }
    case service::kUnitDescriptor:
      return reinterpret_cast<std::intptr_t>(FindUnitDescriptor(static_cast<UnitCode>(a)));
    // deferObjects is true, so the live objects are freed later through PostDeferred rather than
    // within this call.
    case service::kWindowDestroyed: rt::DestroyWindow(static_cast<WindowId>(a), true); return 0;
    case service::kLoadWindow: return LoadWindow(*reinterpret_cast<const LoadRequest*>(a));
    case service::kFindLiveObject:
      return reinterpret_cast<std::intptr_t>(FindLiveObject(static_cast<WindowId>(a), static_cast<ItemId>(b)));
    case service::kLiveObject: {
      UnitObject* object = FindLiveObject(static_cast<WindowId>(a), static_cast<ItemId>(b));
      // Unlike kFindLiveObject, a missing window or item is a fatal runtime error rather than a
      // null result.
      if (!object) values::FatalRuntimeError(messages::kNoSuchWindowOrItem);
      return reinterpret_cast<std::intptr_t>(object);
    }
    case service::kRaiseEvent: return DispatchEvent(*reinterpret_cast<EventRecord*>(a)) ? 1 : 0;
    case service::kSuspendEvents: SuspendEvents(); return 0;
    case service::kResumeEvents: ResumeEvents(); return 0;
    case service::kAllocate:
      // Any non-zero b is passed on as the may-fail flag.
      return reinterpret_cast<std::intptr_t>(values::MemoryAllocate(static_cast<std::size_t>(a), b != 0));
    default: return 0;
  }
}

}  // namespace forms
