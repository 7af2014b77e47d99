// Inside the class library: which object belongs to which window. Every function works on any thread.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/win/Handles.h"

class CWnd;

namespace classlib {

// `permanent` says that it is the window's own object rather than one that borrows the handle.
void RegisterWindowObject(CWnd& object, HWND window, bool permanent);
void UnregisterWindowObject(const CWnd& object);

// Frees the objects that CWnd::FromHandle made for windows that have gone since.
void FreeStaleWindowWrappers();

bool LoadCommonControls();

// In z-order from the top; with `deep` each child is followed by its own descendants.
std::vector<HWND> ChildWindows(HWND parent, bool deep);

// A typed letter that the code page lacks, on its way to a wide window through the object's narrow handlers: they see
// its look-alike, and the window's own procedure gets the letter itself when they pass the message on.
struct WideLetter {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM letter = 0;
};
WideLetter& PendingWideLetter();

// Gives the next window that this thread creates to the object, before that window gets its first message.
class CreationHook : win::Pinned {
public:
    explicit CreationHook(CWnd& object);
    ~CreationHook();

    bool HasAttached() const { return m_attached; }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

    CWnd& m_object;
    CreationHook* m_outer;
    win::Unique<HHOOK, ::UnhookWindowsHookEx> m_hook;
    bool m_attached = false;
};

}  // namespace classlib
