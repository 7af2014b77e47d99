#include "editor/foundation/frames/UpdateUIScope.h"

#include <atomic>

#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/bars/DockBar.h"
#include "platform/classlib/core/Exception.h"

namespace {

std::atomic<unsigned> openScopes{0};

}  // namespace

UpdateUIScope::UpdateUIScope(CWnd* window, DockBarMapper mapper) : m_window(window), m_mapper(mapper) {
    ++openScopes;
}

UpdateUIScope::~UpdateUIScope() {
    // The scope still counts while it updates, because a bar that changes may send its frame a message.
    const win::ScopeExit leave([] { --openScopes; });
    if (openScopes != 1 || !CWnd::IsLive(m_window)) return;
    try {
        SendToDescendantsEx(*m_window, WM_IDLEUPDATECMDUI, TRUE, 0, /*deep=*/true, /*onlyPermanent=*/true, m_mapper);
        EditorApp().OnIdle(1);
    } catch (...) {
        ReportCurrentException();
    }
}

void SendToDescendantsEx(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, bool deep, bool onlyPermanent,
                         DockBarMapper mapper) {
    for (HWND child = ::GetTopWindow(window.m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const bool mapped = mapper && dynamic_cast<CDockBar*>(CWnd::FromHandlePermanent(child));
        const HWND target = mapped ? mapper(window, child) : child;
        if (!onlyPermanent) {
            ::SendMessage(target, message, wParam, lParam);
        } else if (CWnd* object = CWnd::FromHandlePermanent(target)) {
            object->CallWindowProcedure(message, wParam, lParam);
        }
        if (deep && ::GetTopWindow(target)) {
            CWnd::FromHandle(target)->SendMessageToDescendants(message, wParam, lParam, TRUE, onlyPermanent);
        }
    }
}
