#pragma once
// The runtime's hooks for tests, in one place (as platform/testing.h is for
// the windowing layer). The program itself calls none of them.

namespace forms {

/// Forgets every window, the block and the counters so that a new StartUp
/// can follow in the same process.
void ResetRuntimeForTesting();
/// How often a menu bar has been built and installed.
int MenuBarBuildsForTesting();

}  // namespace forms
