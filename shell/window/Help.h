// Context help and the about box.
#pragma once

#include <windows.h>

#include "shell/app/HelpTopics.h"

namespace shell {

// The topic for a request as WM_HELP describes it.
DWORD HelpContextFor(DWORD contextId, int contextType, int controlId);

// False in run mode, where no help is given.
bool ShowContextHelp(const char* helpFile, DWORD contextId, int contextType, int controlId);

void ShowAboutBox();

}  // namespace shell
