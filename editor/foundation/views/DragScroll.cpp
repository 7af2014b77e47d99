/*
 * Turns scroll codes into signed distances and moves a control along its two scroll bars.
 * ScrollView reads the horizontal code from the low byte and the vertical one from the high byte,
 * and passes both distances to the view's OnScrollBy. ScrollControlBy can answer that call: it
 * clamps each distance to the range of its bar and reports whether either bar can move. No state
 * is kept here; positions are read from the scroll bars each time.
 */
#include "editor/foundation/views/DragScroll.h"

#include <algorithm>

#include "platform/classlib/views/View.h"
#include "platform/win/Handles.h"

namespace {

struct ScrollRange {
    int position = 0;
    int limit = 0;
};

ScrollRange RangeOf(HWND control, int bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!::GetScrollInfo(control, bar, &info)) return {};
    // The last position that can be reached leaves one full page in view: nMax 99 with a page of
    // 10 gives 90. A page of 0 gives 99, and contents shorter than a page give 0.
    return {info.nPos, std::max(0, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0))};
}

int DistanceAlong(HWND control, int bar, UINT code, UINT position, int page) {
    const ScrollRange range = RangeOf(control, bar);
    switch (code) {
        case SB_LINEUP:
            return -1;
        case SB_LINEDOWN:
            return 1;
        case SB_PAGEUP:
            return -page;
        case SB_PAGEDOWN:
            return page;
        case SB_THUMBTRACK:
            // The thumb position is absolute, so the current one is subtracted: a drag to 30 from
            // position 12 gives 18.
            return static_cast<int>(position) - range.position;
        case SB_TOP:
            return -range.position;
        case SB_BOTTOM:
            return range.limit - range.position;
        default:
            return 0;
    }
}

bool ScrollAlong(HWND control, int bar, int distance, bool doScroll) {
    if (!(::GetWindowLong(control, GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))) return false;
    const ScrollRange range = RangeOf(control, bar);
    // From position 85 with a limit of 90, a distance of 10 ends at 90. A second attempt then has
    // nowhere to go and returns false.
    const int target = std::clamp(range.position + distance, 0, range.limit);
    if (target == range.position) return false;
    if (!doScroll) return true;

    const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    ::SendMessage(control, message, target > range.position ? SB_LINEDOWN : SB_LINEUP, 0);
    ::SendMessage(control, message, SB_ENDSCROLL, 0);
    ::SetScrollPos(control, bar, target, TRUE);
    return true;
}

int ClientWidthInCharacters(HWND control) {
    const win::ClientDC dc(control);
    const win::Selected font(dc, reinterpret_cast<HFONT>(::SendMessage(control, WM_GETFONT, 0, 0)));
    TEXTMETRIC metrics{};
    RECT client{};
    ::GetTextMetrics(dc, &metrics);
    ::GetClientRect(control, &client);
    // The lower bound of 1 prevents a division by zero when no metrics could be read.
    return client.right / std::max(metrics.tmAveCharWidth, 1L);
}

}  // namespace

bool ScrollView(CView& view, UINT code, UINT position, int rowsPerPage) {
    const HWND control = view.GetSafeHwnd();
    const CSize distance(DistanceAlong(control, SB_HORZ, LOBYTE(code), position, ClientWidthInCharacters(control)),
                         DistanceAlong(control, SB_VERT, HIBYTE(code), position, rowsPerPage));
    if (!view.OnScrollBy(distance)) return false;
    view.UpdateWindow();
    return true;
}

bool ScrollControlBy(HWND control, SIZE distance, bool doScroll) {
    // Both calls are made before the results are combined, because || on the calls themselves
    // would skip the vertical bar whenever the horizontal one had moved.
    const bool across = ScrollAlong(control, SB_HORZ, distance.cx, doScroll);
    const bool down = ScrollAlong(control, SB_VERT, distance.cy, doScroll);
    return across || down;
}
