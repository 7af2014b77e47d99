// The members of CWnd that query and change its window.
#include "platform/classlib/windows/Wnd.h"

#include <algorithm>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/win/Text.h"

namespace {

void ModifyStyleWord(HWND window, int index, DWORD remove, DWORD add, UINT positionFlags) {
    const DWORD before = ::GetWindowLong(window, index);
    const DWORD after = (before & ~remove) | add;
    if (after == before) return;
    ::SetWindowLong(window, index, after);
    if (positionFlags == 0) return;
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | positionFlags);
}

CRect WorkAreaAround(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfo(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

}  // namespace

CFrameWnd* CWnd::GetParentFrame() const {
    for (HWND window = ::GetParent(m_hWnd); window; window = ::GetParent(window)) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(window))) return frame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() {
    CFrameWnd* above = GetParentFrame();
    return above ? above->GetTopLevelFrame() : dynamic_cast<CFrameWnd*>(this);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) const {
    return ::MessageBox(AfxGetDialogOwner(m_hWnd), text, caption ? caption : AfxGetAppName(), type);
}

CString CWnd::GetWindowText() const {
    return win::WindowText(m_hWnd);
}

CString CWnd::GetDlgItemText(int id) const {
    return win::ItemText(m_hWnd, id);
}

void CWnd::ModifyStyle(DWORD remove, DWORD add, UINT positionFlags) {
    ModifyStyleWord(m_hWnd, GWL_STYLE, remove, add, positionFlags);
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags) {
    ModifyStyleWord(m_hWnd, GWL_EXSTYLE, remove, add, positionFlags);
}

CRect CWnd::GetClientRect() const {
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const {
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

void CWnd::ClientToScreen(RECT* rect) const {
    CPoint origin;
    ClientToScreen(&origin);
    ::OffsetRect(rect, origin.x, origin.y);
}

void CWnd::ScreenToClient(RECT* rect) const {
    CPoint origin;
    ScreenToClient(&origin);
    ::OffsetRect(rect, origin.x, origin.y);
}

void CWnd::CenterWindow() {
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    // The main window owns what is opened without an owner, from whichever window the user is at work in.
    const CWnd* mainWindow = AfxGetMainWnd();
    const HWND active = ::GetActiveWindow();
    if (mainWindow && owner == mainWindow->m_hWnd && active && active != m_hWnd) owner = active;
    const CRect workArea = WorkAreaAround(owner);
    CRect area = workArea;
    if (::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &area);

    const CSize size = GetWindowRect().Size();
    const CPoint centre = area.CenterPoint();
    const int x = std::max(workArea.left, std::min(centre.x - size.cx / 2, workArea.right - size.cx));
    const int y = std::max(workArea.top, std::min(centre.y - size.cy / 2, workArea.bottom - size.cy));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Without a window, these two calls would repaint the whole desktop.
void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
    if (m_hWnd) ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::RedrawWindow(UINT flags) {
    if (m_hWnd) ::RedrawWindow(m_hWnd, nullptr, nullptr, flags);
}

int CWnd::GetScrollLimit(int bar) const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    ::GetScrollInfo(m_hWnd, bar, &info);
    return std::max(info.nMin, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0));
}
