// Start-up and shut-down of the shell.
#pragma once

#include <windows.h>

namespace shell {

// Creates the application object and the hidden main window, starts the engine on it and follows the command line:
// a page's path, "-pids" or "-hids". Null when the window could not be made; either way ExitShell must follow.
HWND StartShell(HINSTANCE instance, const char* commandLine);

void ExitShell();

}  // namespace shell
