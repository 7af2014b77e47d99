// Inside the class library: the keyboard of modeless dialogs and forms, which the host's message loop knows nothing of.
#pragma once

#include <windows.h>

namespace classlib {

// A top-level dialog gets all the usual keys. A child gets only Tab, so that its controls still see Enter and Esc.
void EnableDialogKeys(HWND dialog);
// Does nothing for a window that never had them.
void DisableDialogKeys(HWND dialog);

// The dialog procedure of every template. The window's object sees each message before it does.
INT_PTR CALLBACK PassiveDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace classlib
