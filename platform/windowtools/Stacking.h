// Keeps caption buttons and palettes in front of their owners. Windows does that by itself, but Wine's
// virtual desktop lifts a window above those that it owns whenever the focus moves into or within it.
#pragma once

#include <windows.h>

#include "platform/win/Handles.h"

namespace windowtools {

// Makes a window known as the caption button of its owner.
class StackedButton : win::Pinned {
public:
    StackedButton(HWND owner, HWND button);
    ~StackedButton();

private:
    HWND m_owner;
};

// Brings the owner's button to the front, and then the other windows that it owns, each with its button.
void RaiseOwnedWindows(HWND owner);
// The same once the display has caught up, if the owner is the active window then.
void RaiseOwnedWindowsSoon(HWND owner);

}  // namespace windowtools
