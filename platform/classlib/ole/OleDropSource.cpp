#include "platform/classlib/ole/OleDropSource.h"

#include "platform/classlib/windows/PointerTracker.h"
#include "platform/classlib/windows/Wnd.h"

BOOL COleDropSource::OnBeginDrag(CWnd* window) {
    const bool left = ::GetKeyState(VK_LBUTTON) < 0;
    if (!window || (!left && ::GetKeyState(VK_RBUTTON) >= 0)) return FALSE;
    m_dwButtonDrop = left ? MK_LBUTTON : MK_RBUTTON;
    m_dwButtonCancel = left ? MK_RBUTTON : MK_LBUTTON;

    classlib::PointerTracker tracker(window->m_hWnd);
    while (const std::optional<MSG> input = tracker.Next(DD_DEFDRAGDELAY)) {
        const bool rested = input->message == WM_NULL;
        if (!rested && input->message != WM_MOUSEMOVE) break;
        m_bDragStarted = rested || !m_rectStartDrag.PtInRect(input->pt);
        if (m_bDragStarted) break;
    }
    return m_bDragStarted;
}

SCODE COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    if (escapePressed || keyState & m_dwButtonCancel) return DRAGDROP_S_CANCEL;
    return keyState & m_dwButtonDrop ? S_OK : DRAGDROP_S_DROP;
}
