#pragma once
// The runtime's own numbering of menu commands and native controls, and the
// unit headers whose property indices the runtime reads and writes.

#include "forms/units/menu.h"
#include "forms/units/tab.h"
#include "forms/units/window.h"

namespace forms {

/// Menu command ids: 20000 + the item's position in the menu run.
inline constexpr int kFirstMenuCommand = 20000;
inline constexpr int kLastMenuCommand = 57599;
/// Control ids: 100, 110, 120, ... in creation order.
inline constexpr int kFirstControlId = 100;
inline constexpr int kControlIdStep = 10;

}  // namespace forms
