#include "platform/classlib/windows/PointerTracker.h"

namespace classlib {

PointerTracker::~PointerTracker() {
    if (::GetCapture() == m_window) ::ReleaseCapture();
}

std::optional<MSG> PointerTracker::Next(DWORD timeout) {
    MSG message;
    while (m_window && ::GetCapture() == m_window) {
        if (!::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, timeout, QS_ALLINPUT) == WAIT_TIMEOUT) return MSG{};
        } else if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
            return message;
        } else if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
            if (message.wParam == VK_ESCAPE) break;
        } else if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        } else {
            ::DispatchMessage(&message);
        }
    }
    return std::nullopt;
}

}  // namespace classlib
