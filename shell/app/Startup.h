// Start-up and shut-down of the shell.
#pragma once

#include <windows.h>

#include <string_view>

namespace shell {

// Creates the application object and the hidden main window, starts the engine on it and follows the command line:
// a page's path, "-pids" or "-hids", as Windows holds it. Null when the window could not be made; either way ExitShell
// must follow.
HWND StartShell(HINSTANCE instance, std::wstring_view commandLine);

// Whether the player core was told of the start. Without it no window of Varo ever shows.
bool PlayerCoreStarted();

void ExitShell();

}  // namespace shell
