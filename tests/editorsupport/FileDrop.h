// Dropping files on a window of this process, and reading what a drop holds.
#pragma once

#include <shellapi.h>

#include <string>
#include <vector>

#include "tests/support/Desktop.h"

namespace test {

// Sends WM_DROPFILES, as the shell does. The shell of Windows names the files wide.
void SendFileDrop(HWND window, POINT screenPoint, const Texts& paths);
void SendFileDrop(HWND window, POINT screenPoint, const std::vector<std::wstring>& paths);

// The files of a drop, as a program that takes them would read them.
Texts DroppedPaths(HDROP drop);

}  // namespace test
