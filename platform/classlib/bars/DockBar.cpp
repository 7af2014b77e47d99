#include "platform/classlib/bars/DockBar.h"

#include <algorithm>

#include "platform/classlib/windows/WindowRegistry.h"

namespace {

constexpr int kGripRoom = 8;
constexpr int kGripInset = 2;
constexpr int kGripWidth = 3;
// On either long side of the bars; at the top it holds the line under the menu.
constexpr int kMargin = 3;

}  // namespace

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL CDockBar::Create(CWnd* frame, DWORD side, UINT id) {
    const char* className = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                                ::GetSysColorBrush(COLOR_BTNFACE));
    return CreateBar(className, WS_CHILD | WS_VISIBLE | side, 0, frame, id);
}

std::vector<CControlBar*> CDockBar::GetVisibleBars() const {
    std::vector<CControlBar*> bars;
    for (const HWND child : classlib::ChildWindows(m_hWnd, /*deep=*/false)) {
        auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(child));
        if (bar && bar->IsVisible()) bars.push_back(bar);
    }
    return bars;
}

CSize CDockBar::CalcFixedLayout() {
    int length = 0;
    int thickness = 0;
    for (CControlBar* bar : GetVisibleBars()) {
        const CSize size = bar->CalcFixedLayout();
        length += kGripRoom;
        bar->MoveWindow(CRect(IsHorizontal() ? CPoint(length, kMargin) : CPoint(kMargin, length), size));
        length += IsHorizontal() ? size.cx : size.cy;
        thickness = std::max<int>(thickness, (IsHorizontal() ? size.cy : size.cx) + 2 * kMargin);
    }
    return IsHorizontal() ? CSize(length, thickness) : CSize(thickness, length);
}

CRect CDockBar::GripOf(const CControlBar& bar) const {
    CRect rect = bar.GetWindowRect();
    ScreenToClient(&rect);
    return IsHorizontal() ? CRect(rect.left - kGripRoom, rect.top, rect.left, rect.bottom)
                          : CRect(rect.left, rect.top - kGripRoom, rect.right, rect.top);
}

CControlBar* CDockBar::BarWithGripAt(CPoint point) const {
    for (CControlBar* bar : GetVisibleBars()) {
        if (GripOf(*bar).PtInRect(point)) return bar;
    }
    return nullptr;
}

void CDockBar::OnPaint() {
    CPaintDC dc(this);
    if (GetBarStyle() & CBRS_ALIGN_TOP) dc.DrawEdge(GetClientRect(), EDGE_ETCHED, BF_TOP);
    for (const CControlBar* bar : GetVisibleBars()) {
        CRect grip = GripOf(*bar);
        grip.DeflateRect(kGripInset, kGripInset);
        if (IsHorizontal()) {
            grip.right = grip.left + kGripWidth;
        } else {
            grip.bottom = grip.top + kGripWidth;
        }
        dc.DrawEdge(grip, BDR_RAISEDINNER, BF_RECT);
    }
}

void CDockBar::OnLButtonDown(UINT, CPoint point) {
    CControlBar* bar = BarWithGripAt(point);
    ClientToScreen(&point);
    if (bar) bar->TrackDrag(point);
}

void CDockBar::OnLButtonDblClk(UINT, CPoint point) {
    if (CControlBar* bar = BarWithGripAt(point)) bar->ToggleDocking();
}
