// The two libraries that the shell loads by name: the player core, without which the program shows no window, and drag
// and drop, which it can do without.
#pragma once

#include <windows.h>

namespace shell {

inline constexpr char kPlayerCoreFile[] = "ztkv7ply.dll";

// It stays loaded until the process ends.
void LoadPlayerCore();

// False when there is no player core to tell that the shell is ready.
bool CallVaroInitNotify();
void CallVaroTimerProc(UINT_PTR timerId);

void AcceptDrops(HWND window);
void StopAcceptingDrops(HWND window);

}  // namespace shell
