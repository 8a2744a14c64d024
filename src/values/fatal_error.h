#pragma once
// The fatal run-time error: the one way the program stops on an error it
// cannot absorb (memory exhausted, a window or control that does not exist,
// a damaged form block).

#include <cstdint>
#include <string>

namespace values {

/// Shows the composed text (GBK) with the caption "错误" and waits for the
/// user. The windowing layer installs one; without it, and in any
/// non-interactive run, the text goes to standard error.
using FatalMessageBox = void (*)(const std::string& gbkText, const std::string& gbkCaption);
/// Raised first, so that no event reaches a handler any more.
using SuspendEventsHook = void (*)();
/// The runtime's clean-up, run before the process ends.
using CleanupHook = void (*)();
/// An application error handler; a non-zero result skips the report.
using ErrorHandler = int (*)(std::int32_t code, const char* message);

void SetFatalMessageBox(FatalMessageBox box);
void SetSuspendEventsHook(SuspendEventsHook hook);
void SetCleanupHook(CleanupHook hook);
void SetErrorHandler(ErrorHandler handler);

/// "运行时出错!\r\n\r\n", then "错误代码：<code>\r\n\r\n" when code is not 0,
/// then "错误信息：<message>\r\n" when the message is not empty (GBK).
std::string ComposeFatalText(const char* message, std::int32_t code);

/// Suspends events, gives an installed error handler its chance, shows the
/// composed text, runs the clean-up and ends the process with exit code -1.
[[noreturn]] void FatalRuntimeError(const char* message, std::int32_t code = 0);

}  // namespace values
