// KFTree: where rows, cells and their parts lie, and scrolling.
#include <windows.h>

#include <algorithm>

#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/KFTree.h"

namespace {

constexpr int kIndent = 16;
constexpr int kGap = 2;
constexpr int kRowPadding = 3;
constexpr int kGridRowPadding = 6;
constexpr UINT kDefaultWheelRows = 3;

}  // namespace

void KFTree::SetFont(HFONT font) {
    m_font = font ? font : windowtools::DefaultFont();
    // Measured once here, because every row height, and with it each position, is computed from
    // it.
    m_textHeight = windowtools::LineHeight(m_font);
    Changed();
}

RECT KFTree::ClientRect() const {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    return client;
}

int KFTree::RowHeight() const {
    const int padding = HasStyle(TREE_STYLE_GRID) ? kGridRowPadding : kRowPadding;
    // The taller of text and picture decides: a text height of 13 without a grid needs 16, but a
    // picture 16 high needs 18, so the row gets 18.
    return std::max<int>(m_textHeight + padding, m_pictureSize.cy + kGap);
}

int KFTree::HeaderHeight() const {
    return HasStyle(TREE_STYLE_GRID) ? RowHeight() : 0;
}

int KFTree::RowsPerPage() const {
    // Counts whole rows only, so 200 pixels hold 11 rows of 18. At least 1, so that paging moves
    // even in a tiny control.
    return std::max<int>(1, (ClientRect().bottom - HeaderHeight()) / RowHeight());
}

// The stored row can lie too far down once items have gone or the control has grown.
int KFTree::TopRow() const {
    // With 20 rows and 8 to a page the last top row is 12, so a stored 15 reads as 12. When all
    // rows fit it is 0.
    return std::clamp(m_topRow, 0, std::max(0, m_items.RowCount() - RowsPerPage()));
}

int KFTree::ColumnCount() const {
    return std::max(1, static_cast<int>(m_columns.size()));
}

RECT KFTree::GetItemRect(int index) const {
    const int row = m_items.RowOf(index);
    // An item without a visible row gets an empty rectangle. One scrolled out above gets a real
    // one with a negative or covered top.
    if (row == kNone) return {};
    const int top = HeaderHeight() + (row - TopRow()) * RowHeight();
    return {0, top, ClientRect().right, top + RowHeight()};
}

RECT KFTree::GetCellRect(int index, int column) const {
    const RECT row = GetItemRect(index);
    return IsRectEmpty(&row) || column < 0 || column >= ColumnCount() ? RECT{} : ColumnRect(row, column);
}

RECT KFTree::ColumnRect(const RECT& row, int column) const {
    RECT cell = row;
    for (int i = 0; i < column; ++i) cell.left += m_columns[i].width;
    // The last column takes all the remaining width, whatever its own. The test also keeps
    // m_columns from being read when no columns are set and the one column is implied.
    if (column + 1 < ColumnCount()) cell.right = cell.left + m_columns[column].width;
    return cell;
}

// The square in front of the item where its expand button and the bend of its line go.
RECT KFTree::ButtonRect(int index) const {
    RECT rect = GetItemRect(index);
    // Level 2 puts the square at 32 to 48.
    rect.left = m_items[index].level * kIndent;
    rect.right = rect.left + kIndent;
    return rect;
}

int KFTree::PictureLeft(int index) const {
    return m_items[index].level * kIndent + (m_showButtons || m_showLines ? kIndent : 0) + kGap;
}

int KFTree::TextLeft(int index) const {
    // At level 2 with buttons the picture starts at 32 + 16 + 2 = 50, and a picture 16 wide moves
    // the text to 68.
    return PictureLeft(index) + (m_pictureSize.cx > 0 ? m_pictureSize.cx + kGap : 0);
}

int KFTree::IndexFromPoint(POINT point) const {
    const RECT client = ClientRect();
    if (!PtInRect(&client, point) || point.y < HeaderHeight()) return kNone;
    return m_items.IndexAtRow(TopRow() + (point.y - HeaderHeight()) / RowHeight());
}

KFTree::Hit KFTree::HitTest(POINT point) const {
    const int index = IndexFromPoint(point);
    if (index == kNone) return {};
    int column = 0;
    while (column + 1 < ColumnCount() && point.x >= GetCellRect(index, column).right) ++column;
    const RECT button = ButtonRect(index);
    if (m_showButtons && m_items.HasChildren(index) && PtInRect(&button, point)) return {{index, column}, Zone::Button};
    // The picture counts as margin, since the text zone begins behind it.
    return {{index, column}, point.x < TextLeft(index) ? Zone::Margin : Zone::Text};
}

void KFTree::ScrollIntoView(int index) {
    if (!m_items.Contains(index)) return;
    // A row can be scrolled to only once it exists, so collapsed ancestors are opened first.
    for (int parent = m_items.Parent(index); parent != kNone; parent = m_items.Parent(parent)) {
        if (!m_items[parent].expanded) SetExpanded(parent, true, /*subtree=*/false);
    }
    const int row = m_items.RowOf(index);
    // Moves as little as possible. With 8 rows to a page, row 10 turns a top of 0 into 3, a top of
    // 12 into 10, and leaves a top of 5 alone.
    ScrollTo(std::clamp(TopRow(), row - RowsPerPage() + 1, row));
}

void KFTree::UpdateScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its end, so 20 rows give 19. With a page of 8 the bar then stops at 12,
    // the same limit as in TopRow.
    info.nMax = std::max(0, m_items.RowCount() - 1);
    info.nPage = RowsPerPage();
    info.nPos = TopRow();
    if (HasStyle(TREE_STYLE_KEEP_SCROLL_BAR)) {
        info.fMask |= SIF_DISABLENOSCROLL;
        ShowScrollBar(m_hWnd, SB_VERT, TRUE);
    }
    SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void KFTree::ScrollTo(int topRow) {
    m_topRow = topRow;
    // TopRow reads the value just stored and limits it, so callers may pass rows outside the
    // range.
    m_topRow = TopRow();
    Changed();
}

void KFTree::ScrollByUser(int topRow) {
    // The parent hears of it first, and a false answer drops the scroll.
    if (Notify(TreeNotice::EndEdit)) ScrollTo(topRow);
}

void KFTree::OnVScroll(int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    switch (request) {
        case SB_LINEUP:
            return ScrollByUser(TopRow() - 1);
        case SB_LINEDOWN:
            return ScrollByUser(TopRow() + 1);
        case SB_PAGEUP:
            return ScrollByUser(TopRow() - RowsPerPage());
        case SB_PAGEDOWN:
            return ScrollByUser(TopRow() + RowsPerPage());
        case SB_TOP:
            return ScrollByUser(0);
        case SB_BOTTOM:
            return ScrollByUser(m_items.RowCount());
        case SB_THUMBTRACK:
            // Read from the control, because the scroll message itself carries only 16 bits of the
            // position.
            if (GetScrollInfo(m_hWnd, SB_VERT, &info)) ScrollByUser(info.nTrackPos);
            return;
    }
}

void KFTree::OnMouseWheel(int delta) {
    UINT rowsPerNotch = kDefaultWheelRows;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &rowsPerNotch, 0);
    m_wheelRemainder += delta;
    // Fine wheels send parts of a notch: three deltas of 50 add up to 150, which is one notch with
    // 30 kept for later.
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder %= WHEEL_DELTA;
    // The system setting for a page per notch is the largest UINT, so the unsigned minimum turns
    // it into one page.
    const int rows = static_cast<int>(std::min<UINT>(rowsPerNotch, RowsPerPage()));
    if (notches != 0) ScrollByUser(TopRow() - notches * rows);
}
