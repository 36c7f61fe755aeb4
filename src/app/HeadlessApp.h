#pragma once
#include "app/AppOptions.h"

namespace app {

// Runs the game without a window: the start scene (or a play script) on a
// fixed clock, with the real settings store, analytics file and a shell that
// only logs. Returns the process exit code.
int runHeadless(const AppOptions& options);

}  // namespace app
