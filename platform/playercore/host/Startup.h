// Joins the player core to the shell, and starts and stops the editor library there.
#pragma once

#include <windows.h>

namespace core {

// `editor` may be null. It is shut down when the stage window is destroyed.
void StartInShell(HMODULE editor);

// Null without the editor.
HWND ApplicationManagerWindow();

}  // namespace core
