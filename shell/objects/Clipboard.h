// The shell's private clipboard of objects. The system's clipboard is not used for them.
#pragma once

namespace shell {

// Backgrounds are left out. False, after a message, when nothing is selected.
bool CopySelection();

// The objects arrive centred and selected, under new names and ids. False, after a message, when there are none.
bool PasteClipboard();

void FreeClipboard();

}  // namespace shell
