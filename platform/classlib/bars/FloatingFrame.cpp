#include "platform/classlib/bars/FloatingFrame.h"

namespace {

constexpr int kMargin = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CFloatingFrame, CFrameWnd)

BOOL CFloatingFrame::CreateAt(CPoint screenPoint) {
    return CreateEx(WS_EX_TOOLWINDOW, nullptr, m_bar.GetWindowText(), WS_POPUP | WS_CAPTION | WS_SYSMENU, screenPoint.x,
                    screenPoint.y, 0, 0, m_bar.GetHomeFrame()->m_hWnd, nullptr);
}

void CFloatingFrame::RecalcLayout() {
    if (!IsLive(&m_bar) || !IsChild(&m_bar)) return;
    CRect rect(CPoint(kMargin, kMargin), m_bar.CalcFixedLayout());
    m_bar.MoveWindow(rect);
    rect.InflateRect(kMargin, kMargin);
    ::AdjustWindowRectEx(rect, GetStyle(), FALSE, GetExStyle());
    if (rect.Size() == GetWindowRect().Size()) return;
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CFloatingFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    if (message == WM_CLOSE) {
        m_bar.GetHomeFrame()->ShowControlBar(&m_bar, FALSE);
    } else if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
        m_bar.TrackDrag(CPoint(lParam));
    } else if (message == WM_NCLBUTTONDBLCLK && wParam == HTCAPTION) {
        m_bar.ToggleDocking();
    } else {
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    return 0;
}
