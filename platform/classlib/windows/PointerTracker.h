// Inside the class library: holds the pointer's capture and reads its messages, for a mode that ends with a button.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/win/Handles.h"

namespace classlib {

class PointerTracker : win::Pinned {
public:
    explicit PointerTracker(HWND window) : m_window(window) { ::SetCapture(window); }
    ~PointerTracker();

    // The next pointer message, or WM_NULL once `timeout` milliseconds have passed without any message. Nothing when
    // the user has pressed Esc or the capture is lost. Keys are swallowed; all other messages are dispatched.
    std::optional<MSG> Next(DWORD timeout = INFINITE);

private:
    HWND m_window;
};

}  // namespace classlib
