// Start-up, the clean-up that runs once, and the test reset.

#include <cfenv>
#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "forms/runtime/message_loop.h"
#include "forms/runtime/runtime_messages.h"
#include "forms/runtime/runtime_state.h"
#include "forms/runtime/services.h"
#include "forms/runtime/testing.h"
#include "platform/desktop.h"
#include "platform/event_loop.h"
#include "values/fatal_error.h"
#include "values/memory.h"

namespace forms {
namespace {

/// Makes the directory of the running executable the current directory.
void EnterProgramDirectory() {
  char path[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return;
  const std::string full(path, static_cast<std::size_t>(length));
  const auto slash = full.rfind('/');
  if (slash == std::string::npos) return;
  const std::string directory = slash == 0 ? "/" : full.substr(0, slash);
  if (chdir(directory.c_str()) != 0) return;  // the program runs on where it is
}

void ResetFloatingPoint() {
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
  fedisableexcept(FE_ALL_EXCEPT);  // every exception masked
}

void ShowFatalBox(const std::string& text, const std::string& caption) {
  platform::ShowMessageBox(text, caption, platform::MessageIcon::Error);
}

void SuspendForGood() { ++rt::State().suspension; }

void CleanUp() {
  rt::RuntimeState& state = rt::State();
  if (state.cleanedUp) return;
  state.cleanedUp = true;
  ++state.suspension;
  state.idle.clear();
  rt::DestroyAllWindows();
}

/// The program's exit processing: the clean-up after the main loop has
/// returned (a fatal error runs it itself and ends the process at once).
void RegisterCleanUpAtExit() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(&CleanUp);
}

}  // namespace

void StartUp(const StartupImage& image) {
  rt::RuntimeState& state = rt::State();
  EnterProgramDirectory();
  values::SetFatalMessageBox(&ShowFatalBox);
  values::SetSuspendEventsHook(&SuspendForGood);
  values::SetCleanupHook(&CleanUp);
  RegisterCleanUpAtExit();
  if (!image.constants.empty()) values::RegisterFixedArea(image.constants.data(), image.constants.size());
  RegisterWindowCommands();
  rt::InstallInputHook();
  platform::SetIdleHook(&rt::RunIdleRoutines);

  state.handlers = image.handlers;
  state.block.emplace(LoadFormBlock(image.formBlock));
  ResetFloatingPoint();
}

void LoadStartupWindow(WindowId window) {
  if (rt::LoadWindowObject(window, 0, false, false) != 0) values::FatalRuntimeError(messages::kStartupWindowFailed);
  if (rt::LiveWindow* live = rt::FindLive(window)) live->firstShowPending = false;
}

void EndProgram() { CleanUp(); }

void ResetRuntimeForTesting() {
  rt::DestroyAllWindows();
  // A fresh state object, so that no field can be forgotten here.
  rt::State() = rt::RuntimeState{};
}

}  // namespace forms
