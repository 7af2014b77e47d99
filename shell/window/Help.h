// Context help and the about box.
#pragma once

#include <windows.h>

namespace shell {

inline constexpr char kShellHelpFile[] = "Ztkv7edt.hlp";

// The topic of everything that has none of its own.
constexpr DWORD kGeneralHelpContext = 5;

// The topic for a request as WM_HELP describes it.
DWORD HelpContextFor(DWORD contextId, int contextType, int controlId);

// False in run mode, where no help is given.
bool ShowContextHelp(const char* helpFile, DWORD contextId, int contextType, int controlId, HANDLE item);

void ShowAboutBox();

}  // namespace shell
