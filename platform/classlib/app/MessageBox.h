// Message boxes captioned with the application's name.
#pragma once

#include <windows.h>

#include <string>

// A box without an icon of its own gets the warning icon, or the question mark when it asks Yes or No.
int AfxMessageBox(const char* text, UINT type = MB_OK);
int AfxMessageBox(UINT textId, UINT type = MB_OK);

// The application object's name, or without one the program's title.
const char* AfxGetAppName();
// The program's string AFX_IDS_APP_TITLE, or without one its file name. A library that runs in the program takes it for
// its boxes, so that every box of one program has the same caption.
std::string AfxGetProgramTitle();

// The window that owns a box or dialog for which `parent` was asked: its top-level window, else the application's main
// window, else the active one. Can be null.
HWND AfxGetDialogOwner(HWND parent = nullptr);
