/*
 * Runs a fatal error through hooks that the runtime installs: events are suspended, then an
 * installed error handler may claim the error, otherwise the composed text is shown in a message
 * box or written to standard error, and finally the clean-up runs and the process exits with -1.
 * The hooks are plain globals set by the four setters, and a null hook is skipped.
 */
#include "values/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "values/gbk.h"
#include "values/messages.h"

namespace values {
namespace {

FatalMessageBox g_messageBox = nullptr;
SuspendEventsHook g_suspendEvents = nullptr;
CleanupHook g_cleanup = nullptr;
ErrorHandler g_errorHandler = nullptr;
// Set while the handler runs, so a fatal error raised inside it skips the handler and goes
// straight to the report.
bool g_handlerCallUnderWay = false;

void WriteToStandardError(const std::string& gbkText) {
  // Standard error receives UTF-8, so the GBK text is converted first.
  const std::string text = GbkToUtf8(gbkText);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void SetFatalMessageBox(FatalMessageBox box) { g_messageBox = box; }
void SetSuspendEventsHook(SuspendEventsHook hook) { g_suspendEvents = hook; }
void SetCleanupHook(CleanupHook hook) { g_cleanup = hook; }
void SetErrorHandler(ErrorHandler handler) { g_errorHandler = handler; }

// With code 0 and a null or empty message, the text is the heading and a blank line alone.
std::string ComposeFatalText(const char* message, std::int32_t code) {
  std::string text = messages::kRuntimeError;
  text += "\r\n\r\n";
  if (code != 0) {
    text += messages::kErrorCode;
    text += std::to_string(code);
    text += "\r\n\r\n";
  }
  if (message && *message) {
    text += messages::kErrorMessage;
    text += message;
    text += "\r\n";
  }
  return text;
}

void FatalRuntimeError(const char* message, std::int32_t code) {
  if (g_suspendEvents) g_suspendEvents();

  if (g_errorHandler && !g_handlerCallUnderWay) {
    g_handlerCallUnderWay = true;
    const int handled = g_errorHandler(code, message ? message : "");
    g_handlerCallUnderWay = false;
    // A claimed error skips the report, but clean-up still runs before the exit.
    if (handled != 0) {
      if (g_cleanup) g_cleanup();
      std::_Exit(-1);
    }
  }

  const std::string text = ComposeFatalText(message, code);
  if (g_messageBox)
    g_messageBox(text, messages::kErrorCaption);
  else
    WriteToStandardError(text);

  // Clear the hook first: a clean-up that fails again must not loop back here.
  CleanupHook cleanup = g_cleanup;
  g_cleanup = nullptr;
  if (cleanup) cleanup();
  std::_Exit(-1);
}

}  // namespace values
