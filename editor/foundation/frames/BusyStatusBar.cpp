#include "editor/foundation/frames/BusyStatusBar.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/shared/Graphics.h"
#include "platform/win/Paths.h"

namespace {

constexpr UINT kSetRunningMessage = WM_APP + 1;
constexpr UINT_PTR kAnimationTimer = 1;
constexpr UINT kMillisecondsPerCell = 500;
constexpr COLORREF kTransparent = RGB(255, 255, 255);

}  // namespace

BEGIN_MESSAGE_MAP(BusyStatusBar, CStatusBar)
    ON_MESSAGE(kSetRunningMessage, OnSetRunning)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BusyStatusBar::BusyStatusBar() : m_strip(::LoadBitmap(win::ThisModule(), MAKEINTRESOURCE(IDB_BUSY_STRIP))) {
    BITMAP strip{};
    ::GetObject(m_strip.Get(), sizeof strip, &strip);
    m_stripHeight = strip.bmHeight;
    m_cellCount = strip.bmWidth / kCellWidth;
}

void BusyStatusBar::Request(bool run) {
    // The timer belongs to the UI thread, which may be waiting for the caller.
    if (::GetWindowThreadProcessId(m_hWnd, nullptr) == ::GetCurrentThreadId()) {
        OnSetRunning(run, 0);
    } else {
        PostMessage(kSetRunningMessage, run);
    }
}

LRESULT BusyStatusBar::OnSetRunning(WPARAM run, LPARAM) {
    if (m_running == (run != 0)) return 0;
    m_running = run != 0;
    if (m_running) {
        SetTimer(kAnimationTimer, kMillisecondsPerCell);
    } else {
        KillTimer(kAnimationTimer);
        Invalidate();
    }
    return 0;
}

void BusyStatusBar::OnTimer(UINT_PTR id) {
    if (id != kAnimationTimer) return CStatusBar::OnTimer(id);
    if (++m_cell >= m_cellCount) m_cell = 0;
    DrawCell(win::ClientDC(m_hWnd));
}

void BusyStatusBar::DrawItem(DRAWITEMSTRUCT* item) {
    DrawCell(item->hDC);
}

void BusyStatusBar::DrawCell(HDC dc) const {
    if (!m_running) return;
    CRect pane;
    GetItemRect(kBusyPane, &pane);
    DrawTransparentBitmap(dc, pane.left + 1, pane.top + 1, m_strip.Get(), m_cell * kCellWidth, kCellWidth,
                          m_stripHeight, kTransparent);
}
