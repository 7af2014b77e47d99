// Shows one of the shell's menu resources as a context menu.
#pragma once

#include <windows.h>

namespace shell {

// Tracks the first popup of the named menu at a point in `window`'s client coordinates. Its messages
// and its command go to `commandWindow`. A menu that does not exist shows nothing.
void ShowPopupMenu(HINSTANCE instance, HWND window, HWND commandWindow, const char* menuName, POINT point);

// In the client coordinates of the window; in screen coordinates for none.
POINT PointerPosition(HWND window = nullptr);

}  // namespace shell
