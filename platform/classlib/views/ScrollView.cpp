/*
 * Scrolls a picture measured in pixels by keeping one position, the picture point at the window's
 * top left corner. Scroll messages, the wheel and direct calls become a distance and end in
 * OnScrollBy, which clamps the target, shifts the window's content and sets the thumbs.
 * OnPrepareDC moves the drawing origin by the same position, so both must agree. New sizes of the
 * picture or window go through UpdateBars, which works out the bars and pulls the position back
 * into range.
 */
#include "platform/classlib/views/ScrollView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win/Handles.h"

namespace {

constexpr int kLinesPerPage = 10;
constexpr int kLinesPerNotch = 3;

// The range ends at total - 1 because the system stops the thumb at maximum - page + 1. A total of
// 500 with 200 visible gives 499 - 200 + 1 = 300, the same limit as in Clamp. A page that covers
// the whole range makes the bar disappear.
void SetBar(HWND window, int bar, int total, int visible, int position) {
    const SCROLLINFO info{sizeof info,
                          SIF_RANGE | SIF_PAGE | SIF_POS,
                          0,
                          std::max(total - 1, 0),
                          static_cast<UINT>(std::max(visible, 1)),
                          position,
                          0};
    ::SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CScrollView::SetScrollSizes(int mapMode, SIZE total, SIZE page, SIZE line) {
    if (mapMode != MM_TEXT) throw std::invalid_argument("A scroll view measures in pixels");
    m_total = total;
    m_page = page;
    m_line = line;
    UpdateBars();
}

void CScrollView::UpdateBars() {
    // A bar that comes or goes resizes the client area, which leads back here.
    if (m_updatingBars || !m_hWnd) return;
    const win::ScopedValue updating(m_updatingBars, true);
    const CSize barSize(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    // Measured as if neither bar were there, so that the result does not depend on which bars show
    // now.
    CSize room = GetClientRect().Size();
    if (GetStyle() & WS_VSCROLL) room.cx += barSize.cx;
    if (GetStyle() & WS_HSCROLL) room.cy += barSize.cy;

    // Either bar can take the room that would have spared the other.
    const bool tooWide = m_total.cx > room.cx;
    // With bars 17 pixels thick, a picture of 310 by 190 in a room of 300 by 200 is too wide. The
    // horizontal bar leaves 183 of the height, so the vertical one is needed as well.
    const bool vertical = m_total.cy > room.cy - (tooWide ? barSize.cy : 0);
    if (vertical) room.cx -= barSize.cx;
    if (m_total.cx > room.cx) room.cy -= barSize.cy;
    SetBar(m_hWnd, SB_HORZ, m_total.cx, room.cx, m_position.x);
    SetBar(m_hWnd, SB_VERT, m_total.cy, room.cy, m_position.y);
    // An empty distance only clamps: in a window that has grown, the old position may lie past the
    // new end.
    OnScrollBy(CSize());
}

CPoint CScrollView::Clamp(CPoint position) const {
    const CSize room = GetClientRect().Size();
    return CPoint(std::clamp(position.x, 0L, std::max(m_total.cx - room.cx, 0L)),
                  std::clamp(position.y, 0L, std::max(m_total.cy - room.cy, 0L)));
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    if (!dc->IsPrinting()) dc->SetViewportOrg(-m_position.x, -m_position.y);
    CView::OnPrepareDC(dc, info);
}

int CScrollView::ScrollDistance(int bar, BYTE code, UINT position) const {
    const auto along = [bar](CSize size) { return static_cast<int>(bar == SB_HORZ ? size.cx : size.cy); };
    const int page = along(m_page) ? along(m_page) : along(GetClientRect().Size());
    const int line = along(m_line) ? along(m_line) : std::max(page / kLinesPerPage, 1);
    switch (code) {
        case SB_LINEUP:
            return -line;
        case SB_LINEDOWN:
            return line;
        case SB_PAGEUP:
            return -page;
        case SB_PAGEDOWN:
            return page;
        case SB_TOP:
            // The whole size is more than enough to reach the edge; Clamp cuts off the excess.
            return -along(m_total);
        case SB_BOTTOM:
            return along(m_total);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The thumb gives an absolute position, while OnScrollBy wants a distance. kNoScroll
            // matches no case and gives 0.
            return static_cast<int>(position) - along(m_position - CPoint());
        default:
            return 0;
    }
}

BOOL CScrollView::OnScroll(UINT code, UINT position, BOOL doScroll) {
    return OnScrollBy(
        CSize(ScrollDistance(SB_HORZ, LOBYTE(code), position), ScrollDistance(SB_VERT, HIBYTE(code), position)),
        doScroll);
}

BOOL CScrollView::OnScrollBy(CSize distance, BOOL doScroll) {
    const CPoint target = Clamp(m_position + distance);
    if (target == m_position) return FALSE;
    if (!doScroll) return TRUE;
    // The new position is stored before the window scrolls, so that later painting uses the new
    // origin. Going from 0 to 30 gives a shift of -30, which moves the content up or left.
    const CSize shift = std::exchange(m_position, target) - target;
    ::ScrollWindow(m_hWnd, shift.cx, shift.cy, nullptr, nullptr);
    SetScrollPos(SB_HORZ, target.x);
    SetScrollPos(SB_VERT, target.y);
    return TRUE;
}

// A scroll message has only 16 bits for the thumb's position.
UINT CScrollView::TrackPosition(int bar, UINT code, UINT position) const {
    // Position 70000 would arrive in the message as 4464, so long ranges ask the bar itself.
    if ((code != SB_THUMBTRACK && code != SB_THUMBPOSITION) || GetScrollLimit(bar) <= MAXWORD) return position;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    ::GetScrollInfo(m_hWnd, bar, &info);
    return info.nTrackPos;
}

void CScrollView::OnHScroll(UINT code, UINT position, CWnd* bar) {
    if (!bar) OnScroll(MAKEWORD(code, kNoScroll), TrackPosition(SB_HORZ, code, position));
}

void CScrollView::OnVScroll(UINT code, UINT position, CWnd* bar) {
    if (!bar) OnScroll(MAKEWORD(kNoScroll, code), TrackPosition(SB_VERT, code, position));
}

BOOL CScrollView::OnMouseWheel(UINT, short delta, CPoint) {
    // SB_LINEUP gives a negative line, so a positive delta scrolls up. With lines of 20 pixels, a
    // delta of 120 gives -20 * 360 / 120 = -60, and one of 40 gives -20.
    return OnScrollBy(CSize(0, ::MulDiv(ScrollDistance(SB_VERT, SB_LINEUP, 0), kLinesPerNotch * delta, WHEEL_DELTA)));
}

void CScrollView::OnSize(UINT, int, int) {
    Default();
    UpdateBars();
}
