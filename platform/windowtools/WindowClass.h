// Registering the window classes of the window tools.
#pragma once

#include <windows.h>

namespace windowtools {

// The library's own instance handle.
HINSTANCE Module();

// True also when the class is registered already.
bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style, int extraBytes = 0);

}  // namespace windowtools
