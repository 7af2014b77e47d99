// The two libraries that the shell loads by name and can do without: the player core and drag and drop.
#pragma once

#include <windows.h>

namespace shell {

// It stays loaded until the process ends.
void LoadPlayerCore();

// False when there is no player core to tell that the shell is ready.
bool CallVaroInitNotify();
void CallVaroTimerProc(UINT_PTR timerId);

void AcceptDrops(HWND window);
void StopAcceptingDrops(HWND window);

}  // namespace shell
