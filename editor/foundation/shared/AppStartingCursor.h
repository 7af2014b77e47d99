// Shows the arrow with an hourglass, for a command that may end in a new window.
#pragma once

#include <windows.h>

#include "platform/win/Handles.h"

class AppStartingCursor : win::Pinned {
public:
    ~AppStartingCursor() { ::SetCursor(m_previous); }

private:
    HCURSOR m_previous = ::SetCursor(::LoadCursor(nullptr, IDC_APPSTARTING));
};
