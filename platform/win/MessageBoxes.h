// Message boxes that the user can find, and after which the keys go where they went before.
#pragma once

#include <windows.h>

namespace win {

// Without an owner, and modal to every window of the thread. Those windows are still disabled when the box goes, so
// Windows activates none of them; the window that was active before the box is activated again.
int TaskModalMessageBox(const char* text, const char* caption, UINT style);

// Owned by `owner` while the user can see and use it, else by the thread's active window. With neither the box stands
// alone, task-modal and in front: one owned by a hidden window gets no button on the taskbar and may open behind
// other programs.
int MessageBoxOver(HWND owner, const char* text, const char* caption, UINT style);

}  // namespace win
