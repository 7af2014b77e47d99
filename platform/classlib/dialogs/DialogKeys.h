// Inside the class library: the keyboard of dialogs and forms, which the host's message loop knows nothing of.
#pragma once

#include <windows.h>

namespace classlib {

// A top-level dialog gets all the usual keys. A child gets only Tab, so that its controls still see Enter and Esc.
void EnableDialogKeys(HWND dialog);
// Does nothing for a window that never had them.
void DisableDialogKeys(HWND dialog);
// The template's combo boxes leave the Alt keys other than Alt+Up and Alt+Down to the frame's accelerators and then to
// the system, as other controls do: Alt alone then gives the menu bar the keys, and Alt+F4 closes the window.
void PassComboBoxAltKeys(HWND dialog);

// The dialog procedure of every template. The window's object sees each message before it does.
INT_PTR CALLBACK PassiveDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace classlib
