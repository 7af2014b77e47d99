#include "editor/foundation/frames/EditorFrame.h"

#include <string_view>
#include <vector>

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/frames/UpdateUIScope.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/classlib/ResourceIds.h"

namespace {

// A floating bar is no descendant of its frame, so it takes the place of the empty dock bars.
HWND FloatingToolBarForDockBar(CWnd& frame, HWND dockBar) {
    const FloatToolBar& toolBar = static_cast<CEditorFrame&>(frame).GetToolBar();
    return toolBar.GetSafeHwnd() && toolBar.IsFloating() ? toolBar.GetSafeHwnd() : dockBar;
}

bool IsClosingMessage(UINT message, WPARAM wParam) {
    constexpr WPARAM kSystemCommandMask = 0xFFF0;
    return message == WM_CLOSE || message == WM_DESTROY ||
           (message == WM_SYSCOMMAND && (wParam & kSystemCommandMask) == SC_CLOSE);
}

// A tree holds the pointer while it waits to see whether a press becomes a click or a drag, and then selects the
// pressed item, which must still be there.
bool IsTreeDecidingPress() {
    const HWND captured = ::GetCapture();
    char className[std::size(WC_TREEVIEWA) + 1] = {};
    return captured && ::GetClassNameA(captured, className, std::size(className)) &&
           std::string_view(className) == WC_TREEVIEWA;
}

}  // namespace

IMPLEMENT_DYNAMIC(CEditorFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CEditorFrame, CFrameWnd)
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
    ON_COMMAND(ID_HELP_TOPICS, OnHelpTopics)
END_MESSAGE_MAP()

void CEditorFrame::Place(const FramePlacement& placement) {
    if (!placement.window.IsRectEmpty()) MoveWindow(&placement.window);
    if (placement.splitterWidth <= 0 || placement.splitterHeight <= 0) return;
    m_splitter.SetRowInfo(0, placement.splitterHeight, 0);
    m_splitter.SetColumnInfo(Pane::Left, placement.splitterWidth, 0);
    m_splitter.RecalcLayout();
}

bool CEditorFrame::CreateBars(UINT toolBarId, std::span<const UINT> indicators) {
    std::vector<UINT> panes{ID_SEPARATOR, ID_SEPARATOR};
    for (const UINT indicator : indicators) panes.push_back(indicator);
    if (!m_toolBar.Create(this) || !m_toolBar.LoadToolBar(toolBarId) || !m_statusBar.Create(this) ||
        !m_statusBar.SetIndicators(panes.data(), static_cast<int>(panes.size()))) {
        return false;
    }
    m_statusBar.SetPaneInfo(BusyStatusBar::kBusyPane, ID_SEPARATOR, SBPS_OWNERDRAW, BusyStatusBar::kCellWidth);

    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    return true;
}

LRESULT CEditorFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_toolBar.GetSafeHwnd() && FloatToolBar::IsMouseActive()) {
        if (IsPointerOffToolBar(message, wParam)) FloatToolBar::SetMouseActive(false);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The queues wait for the next tick while a press is undecided, since draining them may remove tree items.
    if (message == WM_TIMER && !IsTreeDecidingPress()) {
        OnRefreshTick();
        if (!m_hWnd) return 0;
    }
    const UpdateUIScope scope(m_destroyed || IsClosingMessage(message, wParam) ? nullptr : this,
                              FloatingToolBarForDockBar);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

bool CEditorFrame::IsPointerOffToolBar(UINT message, WPARAM wParam) const {
    if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) return true;
    const UINT event = LOWORD(wParam);
    const bool isMouseEvent = event == WM_LBUTTONDOWN || event == WM_RBUTTONDOWN || event == WM_MBUTTONDOWN ||
                              event == WM_MOUSEMOVE || event == WM_NCMOUSEMOVE;
    return message == WM_PARENTNOTIFY && isMouseEvent && !m_toolBar.GetWindowRect().PtInRect(GetCurrentMessage()->pt);
}

BOOL CEditorFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    FloatToolBar::SetMouseActive(false);
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CEditorFrame::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (!TranslateFrameAccelerator()) CFrameWnd::OnKeyDown(key, repeats, flags);
}

void CEditorFrame::OnDestroy() {
    if (std::exchange(m_destroyed, true)) return;
    // A job that has begun still uses this frame; those that have not will find it gone.
    WaitForDbThread();
    CFrameWnd::OnDestroy();
}

void CEditorFrame::OnHelpTopics() {
    EditorApp().ShowHelp(HELP_FINDER);
}
