// The message loop, which offers input to the accelerators and the modeless dialogs first.
#pragma once

#include <windows.h>

namespace shell {

// Returns the exit code of WM_QUIT.
int RunMessageLoop();

// For a message that GetMessageW or PeekMessageW took.
void DispatchShellMessage(MSG& message);

// True when a modeless dialog, or the step wait of the Debug palette, consumed the message.
bool RouteDialogMessage(MSG& message);

}  // namespace shell
