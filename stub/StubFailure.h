// How the stub gives up.
#pragma once

#include <windows.h>

#include <string>

// Shows the message of that id, or the text, and ends the process. With diagnostics on, the step and the last error
// come first.
[[noreturn]] void StubFail(const char* step, UINT messageId);
[[noreturn]] void StubFail(const char* step, const std::string& message);
