// The one way to the help viewer.
#pragma once

#include <windows.h>

#include <string>

namespace win {

// As WinHelp. A bare file name is looked for in the program's folder; without the file nothing is shown.
bool ShowHelp(HWND owner, const std::string& file, UINT command, ULONG_PTR data);

}  // namespace win
