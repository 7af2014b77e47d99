// How the stub gives up.
#pragma once

#include <windows.h>

// Shows the message of that id and ends the process. With diagnostics on, the step and the last error come first.
[[noreturn]] void StubFail(const char* step, UINT messageId);
