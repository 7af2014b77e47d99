// The idle work that a message loop would do. The host owns the loop, so the editor's frames do it after each message.
#pragma once

#include <windows.h>

#include "platform/win/Handles.h"

class CWnd;

// Gives the window that is to get a message in place of one of the frame's dock bars.
using DockBarMapper = HWND (*)(CWnd& frame, HWND dockBar);

// When the outermost scope of the process ends, the command states of its window's bars are brought up to date.
// A scope without a window only keeps the scopes inside it from doing so, as while a window is being put together.
class UpdateUIScope : win::Pinned {
public:
    explicit UpdateUIScope(CWnd* window = nullptr, DockBarMapper mapper = nullptr);
    ~UpdateUIScope();

private:
    CWnd* m_window;
    DockBarMapper m_mapper;
};

// As CWnd::SendMessageToDescendants, with the window's dock bars replaced by what the mapper gives for them.
void SendToDescendantsEx(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, bool deep, bool onlyPermanent,
                         DockBarMapper mapper);
