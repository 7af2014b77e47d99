// Message boxes captioned with the application's name.
#pragma once

#include <windows.h>

// A box without an icon of its own gets the warning icon, or the question mark when it asks Yes or No.
int AfxMessageBox(const char* text, UINT type = MB_OK);
int AfxMessageBox(UINT textId, UINT type = MB_OK);

// The application object's name, or without one the name of the program.
const char* AfxGetAppName();

// The window that owns a box or dialog for which `parent` was asked: its top-level window, else the application's main
// window, else the active one. Can be null.
HWND AfxGetDialogOwner(HWND parent = nullptr);
