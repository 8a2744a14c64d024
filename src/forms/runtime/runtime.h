#pragma once
// The form runtime as the program and its handlers see it: start-up, the
// message loop, and the property service by (window id, item id, index).

#include <cstdint>
#include <span>

#include "forms/description/handler.h"
#include "forms/description/ids.h"
#include "values/owned_text.h"

namespace forms {

/// What start-up needs from the program image.
struct StartupImage {
  HandlerTable handlers;                    // the application's routines (code start)
  std::span<const std::uint8_t> constants;  // literal area that FreeBlock ignores
  std::span<const std::uint8_t> formBlock;  // the stored windows
};

/// Runtime initialisation: makes the program's directory the current
/// directory, installs the fatal-error box, the clean-up and the commands
/// LoadWindow and UnloadWindow, reads the form block (fatal error
/// "载入窗口模板数据段出错!" when damaged) and resets the floating-point
/// environment (round to nearest, every exception masked).
void StartUp(const StartupImage& image);

/// Loads and shows the program's start-up window, not modal; fatal error
/// "载入启动窗口失败" when it cannot be loaded.
void LoadStartupWindow(WindowId window);

/// Sets the running flag and, while any window is shown, runs the message
/// loop until the quit request. Returns the exit code (0 after the last
/// window closed).
int RunMessageLoop();

/// The program's exit processing, now: the clean-up that runs once (events
/// suspended, idle routines dropped, every window freed). The program calls
/// it when its message loop has returned, while the toolkit still stands;
/// the same clean-up registered for the process's exit then finds nothing
/// left to do. A window still shown when the toolkit's own statics are gone
/// could not be freed safely.
void EndProgram();

/// Reads property `index` of an item (item 0 or the window's own item id:
/// the window). Texts and byte arrays come back as heap blocks the caller
/// releases with FreeBlock; an empty text is null. `subIndex` selects a
/// font sub-field (-1 the whole font). Fatal errors: "未载入欲访问窗口组件所在的窗口"
/// for a window not in the table, "指定窗口尚未载入" for a unit property
/// (index 8 and up) of a window that is not loaded.
std::uint64_t ReadProperty(WindowId window, ItemId item, int index, int subIndex = -1);

/// Writes property `index`: `low`/`high` carry the value as its type code
/// says (a text or byte array as an address; null = empty). Same fatal
/// errors as ReadProperty.
void WriteProperty(WindowId window, ItemId item, int index, int subIndex, std::uint32_t low,
                   std::uint32_t high);

// Typed conveniences over the two entry points.
values::OwnedText ReadText(WindowId window, ItemId item, int index);
void WriteText(WindowId window, ItemId item, int index, const char* gbkText);
std::int32_t ReadInt(WindowId window, ItemId item, int index);
void WriteInt(WindowId window, ItemId item, int index, std::int32_t value);
bool ReadBool(WindowId window, ItemId item, int index);
void WriteBool(WindowId window, ItemId item, int index, bool value);

/// The item whose event is being handled; {0, 0} outside a handler.
struct EventSource {
  WindowId window = 0;
  ItemId item = 0;
};
EventSource CurrentEventSource();

/// Whether a window is loaded (has live objects).
bool IsWindowLoaded(WindowId window);

}  // namespace forms
