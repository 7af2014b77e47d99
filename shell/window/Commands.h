// What the main window does for each WM_COMMAND.
#pragma once

#include <windows.h>

namespace shell {

// The source is the high word of wParam: zero for a menu.
void DispatchCommand(int id, int source);

// Stops the run, offers to save, and ends the message loop unless the author cancels.
void RequestExit();

// The window with the focus when it is an edit control, else null.
HWND FocusedEdit();

}  // namespace shell
