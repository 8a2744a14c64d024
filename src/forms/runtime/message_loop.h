#pragma once
// The main loop and the nested loop of a modal window (internal).

#include "forms/description/ids.h"

namespace forms::rt {

/// Runs a nested loop with `window` as the modal window until it is no
/// longer the modal window, or a quit request (left for the main loop).
void RunModalLoop(WindowId window);
/// Runs the idle routines of loaded windows, last registered first.
void RunIdleRoutines();
/// Loads a window; `viaService` runs its first show and modal loop too.
int LoadWindowObject(WindowId id, WindowId parent, bool modal, bool viaService);

}  // namespace forms::rt
