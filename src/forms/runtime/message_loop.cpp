#include "forms/runtime/message_loop.h"

#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "platform/event_loop.h"

namespace forms {
namespace rt {

void RunModalLoop(WindowId window) {
  RuntimeState& state = State();
  const WindowId previous = state.modalWindow;
  state.modalWindow = window;
  platform::RunNestedLoop([window] { return State().modalWindow == window && FindLive(window); });
  // A quit request ends the nested loop early; the window stays for the
  // main loop's end and the clean-up.
  State().modalWindow = previous;
}

void RunIdleRoutines() {
  auto& idle = State().idle;
  for (std::size_t i = idle.size(); i-- > 0;) {
    if (i >= idle.size()) continue;
    if (!FindLive(idle[i].window)) {
      idle.erase(idle.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const auto routine = idle[i].routine;  // the routine may add or remove routines
    routine();
  }
}

}  // namespace rt

void AddIdleRoutine(WindowId window, std::function<void()> routine) {
  rt::State().idle.push_back({window, std::move(routine)});
}

int RunMessageLoop() {
  rt::State().running = true;
  if (!rt::AnyWindowShown() && rt::State().live.empty()) return 0;
  return platform::RunMainLoop();
}

}  // namespace forms
