// Dropping files on a window of this process.
#pragma once

#include "tests/support/Desktop.h"

namespace test {

// Sends WM_DROPFILES, as the shell does.
void SendFileDrop(HWND window, POINT screenPoint, const Texts& paths);

}  // namespace test
