// A frame's bars: their layout, docking and visibility.
#include <algorithm>

#include "platform/classlib/bars/DockBar.h"
#include "platform/classlib/bars/FloatingFrame.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/win/Handles.h"

namespace {

// In the order in which they take their room.
constexpr struct {
    DWORD side;
    UINT id;
} kDockBars[] = {
    {CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
    {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
    {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
    {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT},
};

// How near to a dock bar the pointer has to come for a dragged bar to dock there.
constexpr int kDockingReach = 16;

// Cuts the bar's room off that edge of the area.
CRect TakeRoom(CRect& area, DWORD side, CSize size) {
    // An area from 0 to 300 high and a top bar of 30 give a room from 0 to 30 and leave 30 to 300.
    // Only the size across the edge counts; the bar spans the area's full length. A style that
    // names none of the first three sides is treated as right.
    CRect room = area;
    if (side & CBRS_ALIGN_TOP) {
        room.bottom = area.top += size.cy;
    } else if (side & CBRS_ALIGN_BOTTOM) {
        room.top = area.bottom -= size.cy;
    } else if (side & CBRS_ALIGN_LEFT) {
        room.right = area.left += size.cx;
    } else {
        room.left = area.right -= size.cx;
    }
    return room;
}

// When the bars need more than the client area has, the rest turns negative; such a window gets
// size 0.
void Place(CWnd& window, const CRect& rect) {
    window.MoveWindow(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
}

}  // namespace

void CFrameWnd::RecalcLayout() {
    // Moving the windows can lead back here through their messages, so a nested call returns at
    // once.
    if (m_inLayout || !m_hWnd) return;
    const win::ScopedValue inLayout(m_inLayout, true);
    CRect area = GetClientRect();

    std::vector<CControlBar*> bars = m_bars;
    // Bars that sit directly in the frame take their room first and so lie outside the dock bars.
    // The sort works on a copy, because m_bars has to keep its order, and is stable, so each group
    // keeps its own.
    std::ranges::stable_partition(bars, [](CControlBar* bar) { return !bar->IsKindOf(RUNTIME_CLASS(CDockBar)); });
    for (CControlBar* bar : bars) {
        // A docked or floating bar has another parent, which lays it out.
        if (::GetParent(bar->m_hWnd) != m_hWnd || !bar->IsVisible()) continue;
        Place(*bar, TakeRoom(area, bar->GetBarStyle(), bar->CalcFixedLayout()));
    }
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) Place(*pane, area);
}

void CFrameWnd::EnableDocking(DWORD sides) {
    for (const auto& [side, id] : kDockBars) {
        // A side that has its dock bar already is skipped, so repeated calls only add the missing
        // ones.
        if (!(sides & side) || GetControlBar(id)) continue;
        m_dockBars.push_back(std::make_unique<CDockBar>());
        m_dockBars.back()->Create(this, side, id);
    }
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId) {
    for (const auto& [side, id] : kDockBars) {
        CControlBar* dockBar = GetControlBar(id);
        // A given id wins over the bar's style. With 0, the first side in table order that the
        // style names and that has a dock bar is taken. If none fits, the bar stays as it is.
        if (!dockBar || !(dockBarId ? dockBarId == id : bar->GetBarStyle() & side)) continue;
        bar->m_lastDockBarId = id;
        bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | side);
        MoveBar(*bar, *dockBar);
        return;
    }
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint screenPoint) {
    if (bar->IsFloating()) {
        bar->GetDockingFrame()->SetWindowPos(nullptr, screenPoint.x, screenPoint.y, 0, 0,
                                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    auto* floatingFrame = new CFloatingFrame(*bar);
    // On failure the bar has not been touched yet and stays where it was.
    if (!floatingFrame->CreateAt(screenPoint)) return;
    // In a frame of its own the bar lies along the top, whichever side it came from.
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP);
    MoveBar(*bar, *floatingFrame);
    // The new frame has to follow the bar's visibility: a hidden bar must not leave an empty frame
    // on the screen.
    ShowControlBar(bar, bar->IsVisible());
}

void CFrameWnd::MoveBar(CControlBar& bar, CWnd& newParent) {
    // Looked up before SetParent, since afterwards the bar would answer for its new parent.
    CFrameWnd* const floatingFrame = bar.IsFloating() ? bar.GetDockingFrame() : nullptr;
    ::SetParent(bar.m_hWnd, newParent.m_hWnd);
    RecalcLayout();
    // The bar hears of the move while its old frame still exists.
    bar.SendMessage(WM_CHILDACTIVATE);
    if (floatingFrame) floatingFrame->DestroyWindow();
}

// Each dock bar reaches 16 pixels beyond its edges, so even one without thickness can be hit in a
// strip 32 pixels deep. Where two overlap, the earlier one in the table wins. The result 0 means
// none, but DockControlBar reads 0 as the side of the bar's style, so callers must tell the two
// apart.
UINT CFrameWnd::DockBarIdAt(CPoint screenPoint, DWORD sides) const {
    for (const auto& [side, id] : kDockBars) {
        const CControlBar* dockBar = GetControlBar(id);
        if (!dockBar || !(sides & side)) continue;
        CRect reach = dockBar->GetWindowRect();
        reach.InflateRect(kDockingReach, kDockingReach);
        if (reach.PtInRect(screenPoint)) return id;
    }
    return 0;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delayLayout) {
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    if (bar->IsFloating()) {
        bar->GetDockingFrame()->RecalcLayout();
        bar->GetDockingFrame()->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    } else if (delayLayout) {
        const CRect client = GetClientRect();
        // The posted message reaches OnSize after the current work, and the layout is done there.
        PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    } else {
        RecalcLayout();
    }
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    const auto found = std::ranges::find(m_bars, static_cast<int>(id), &CWnd::GetDlgCtrlID);
    return found == m_bars.end() ? nullptr : *found;
}

// The command's id is also the bar's child id, so the two must stay equal.
void CFrameWnd::OnToggleBar(UINT id) {
    if (CControlBar* bar = GetControlBar(id)) ShowControlBar(bar, !bar->IsVisible());
}

void CFrameWnd::OnUpdateToggleBar(CCmdUI* ui) {
    const CControlBar* bar = GetControlBar(ui->m_nID);
    ui->Enable(bar != nullptr);
    ui->SetCheck(bar && bar->IsVisible());
}

// A floating bar is no descendant of the frame, so an update sent to those misses it.
LRESULT CFrameWnd::OnIdleUpdate(WPARAM wParam, LPARAM lParam) {
    // A copy keeps the loop valid if an update changes m_bars.
    for (CControlBar* bar : std::vector(m_bars)) {
        if (bar->IsFloating()) bar->CallWindowProcedure(WM_IDLEUPDATECMDUI, wParam, lParam);
    }
    return 0;
}
