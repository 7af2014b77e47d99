#include "platform/classlib/windows/SplitterWnd.h"

#include <algorithm>

#include "platform/classlib/views/View.h"

namespace {

// The sunken edge round each pane, and the bar between two edges.
constexpr int kEdge = 2;
constexpr int kBar = 3;
constexpr int kGap = kEdge + kBar + kEdge;

constexpr int kIdsPerRow = 16;

}  // namespace

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id) {
    if (rows < 1 || columns < 1 || columns > kIdsPerRow) return FALSE;
    m_rows.assign(rows, {});
    m_columns.assign(columns, {});
    return Create(nullptr, nullptr, (style | WS_CLIPCHILDREN) & ~WS_BORDER, CRect(), parent, id);
}

BOOL CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE size, CCreateContext* context) {
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) return FALSE;
    m_rows[row].ideal = size.cy;
    m_columns[column].ideal = size.cx;

    CCreateContext frameContext;
    if (CFrameWnd* frame = GetParentFrame(); frame && !context) frameContext.m_pCurrentDoc = frame->GetActiveDocument();
    CWnd* view = CreateObjectAs<CWnd>(viewClass);
    // The splitter draws the pane's edge itself.
    return view && view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER,
                                CRect(PaneRect(row, column).TopLeft(), size), this, IdFromRowCol(row, column),
                                context ? context : &frameContext);
}

int CSplitterWnd::IdFromRowCol(int row, int column) const {
    return AFX_IDW_PANE_FIRST + row * kIdsPerRow + column;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const {
    return m_hWnd ? GetDlgItem(IdFromRowCol(row, column)) : nullptr;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
    m_rows.at(row).ideal = ideal;
    m_rows.at(row).minimum = minimum;
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum) {
    m_columns.at(column).ideal = ideal;
    m_columns.at(column).minimum = minimum;
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const {
    current = m_rows.at(row).size;
    minimum = m_rows.at(row).minimum;
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const {
    current = m_columns.at(column).size;
    minimum = m_columns.at(column).minimum;
}

void CSplitterWnd::LayOut(std::vector<Track>& tracks, int extent, int lastRoom) {
    int position = kEdge;
    int barsAhead = static_cast<int>(tracks.size());
    const int panes = std::max(extent - 2 * kEdge - (barsAhead - 1) * kGap, 0);
    const int kept = std::min(lastRoom, panes / 2);
    for (Track& track : tracks) {
        --barsAhead;
        // Every bar stays within the window, so that a squeezed pane can be dragged open again.
        const int room = std::max(extent - kEdge - position - barsAhead * kGap, 0);
        track.start = position;
        track.size = barsAhead == 0 ? room : std::clamp(track.ideal, 0, std::max(room - kept, 0));
        if (track.size < track.minimum) track.size = 0;
        position += track.size + kGap;
    }
}

CRect CSplitterWnd::PaneRect(int row, int column) const {
    return CRect(CPoint(m_columns[column].start, m_rows[row].start), CSize(m_columns[column].size, m_rows[row].size));
}

void CSplitterWnd::RecalcLayout() {
    const CRect client = GetClientRect();
    LayOut(m_columns, client.Width(), m_lastColumnRoom);
    LayOut(m_rows, client.Height(), 0);
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColumnCount(); ++column) {
            if (CWnd* pane = GetPane(row, column)) pane->MoveWindow(PaneRect(row, column));
        }
    }
    Invalidate(FALSE);
}

void CSplitterWnd::OnSize(UINT, int, int) {
    RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    CPaintDC dc(this);
    dc.FillRect(GetClientRect(), ::GetSysColorBrush(COLOR_BTNFACE));
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColumnCount(); ++column) {
            CRect edge = PaneRect(row, column);
            edge.InflateRect(kEdge, kEdge);
            dc.DrawEdge(edge, EDGE_SUNKEN, BF_RECT);
        }
    }
}

std::optional<CSplitterWnd::Bar> CSplitterWnd::BarAt(CPoint point) const {
    for (const bool vertical : {true, false}) {
        const std::vector<Track>& tracks = vertical ? m_columns : m_rows;
        for (size_t index = 0; index + 1 < tracks.size(); ++index) {
            const int grip = (vertical ? point.x : point.y) - (tracks[index].start + tracks[index].size);
            if (grip >= 0 && grip < kGap) return Bar{vertical, static_cast<int>(index), grip};
        }
    }
    return std::nullopt;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* window, UINT, UINT) {
    CPoint pointer;
    ::GetCursorPos(&pointer);
    ScreenToClient(&pointer);
    const std::optional<Bar> bar = window == this ? BarAt(pointer) : std::nullopt;
    if (!bar) return static_cast<BOOL>(Default());
    ::SetCursor(::LoadCursor(nullptr, bar->vertical ? IDC_SIZEWE : IDC_SIZENS));
    return TRUE;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    const std::optional<Bar> bar = BarAt(point);
    if (bar) SetCapture();
    m_draggedBar = bar;
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_draggedBar) return;
    const auto [vertical, index, grip] = *m_draggedBar;
    Track& track = (vertical ? m_columns : m_rows)[index];
    track.ideal = (vertical ? point.x : point.y) - grip - track.start;
    RecalcLayout();
    // A drag beyond the window must not be made good later, when the window grows.
    track.ideal = track.size;
}

void CSplitterWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (!m_draggedBar) return;
    OnMouseMove(flags, point);
    ::ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(CWnd*) {
    m_draggedBar.reset();
}
