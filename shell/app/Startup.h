// Start-up and shut-down of the shell.
#pragma once

#include <windows.h>

namespace shell {

// Creates the application object, registers the control classes and runs InitShell. Returns the main window,
// or null when it could not be made; either way ExitShell must follow.
HWND StartShell(HINSTANCE instance, const char* commandLine);

HWND InitShell(HWND parent);
bool CallVaroInitNotify();
void ExitShell();

}  // namespace shell
