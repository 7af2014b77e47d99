// KFTree: painting.
#include <windows.h>

#include <algorithm>

#include "platform/win/Handles.h"
#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/KFTree.h"

using windowtools::DrawLabel;
using windowtools::FillWithSystemColor;

namespace {

constexpr int kTextMargin = 3;
constexpr int kButtonRadius = 4;
constexpr int kSignRadius = 2;

POINT CenterOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT WithoutTextMargins(RECT rect) {
    InflateRect(&rect, -kTextMargin, 0);
    return rect;
}

void DrawCellEdges(HDC dc, const RECT& cell) {
    FillWithSystemColor(dc, {cell.right - 1, cell.top, cell.right, cell.bottom}, COLOR_3DLIGHT);
    FillWithSystemColor(dc, {cell.left, cell.bottom - 1, cell.right, cell.bottom}, COLOR_3DLIGHT);
}

}  // namespace

void KFTree::Paint() {
    UpdateScrollBar();
    if (!m_hWnd) return;
    m_paintPending = false;
    const windowtools::BufferedPaint paint(m_hWnd);
    const HDC dc = paint.Dc();
    const win::Selected font(dc, m_font);
    FillWithSystemColor(dc, ClientRect(), IsWindowEnabled(m_hWnd) ? COLOR_WINDOW : COLOR_3DFACE);
    const int end = std::min(m_items.RowCount(), TopRow() + RowsPerPage() + 1);
    for (int row = TopRow(); row < end; ++row) PaintItem(dc, m_items.IndexAtRow(row));
    if (HasStyle(TREE_STYLE_GRID)) PaintHeader(dc);
}

void KFTree::PaintHeader(HDC dc) const {
    const RECT header{0, 0, ClientRect().right, HeaderHeight()};
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        RECT cell = ColumnRect(header, column);
        DrawEdge(dc, &cell, BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_ADJUST);
        DrawLabel(dc, m_columns[column].title, WithoutTextMargins(cell),
                  GetSysColor(IsWindowEnabled(m_hWnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    }
}

void KFTree::PaintItem(HDC dc, int index) const {
    PaintTexts(dc, index);
    if (m_showLines) PaintLines(dc, index);
    if (m_showButtons && m_items.HasChildren(index)) PaintButton(dc, index);
    PaintPicture(dc, index);
    if (index == (m_drag ? m_drag->target : m_dropMark)) windowtools::DrawFocusFrame(dc, GetItemRect(index));
}

void KFTree::PaintLines(HDC dc, int index) const {
    const RECT square = ButtonRect(index);
    const POINT bend = CenterOf(square);
    const int level = m_items[index].level;
    for (int outer = 0; outer < level; ++outer) {
        const LONG x = bend.x - (level - outer) * (square.right - square.left);
        if (m_items.HasLaterItemAtLevel(index, outer)) {
            FillWithSystemColor(dc, {x, square.top, x + 1, square.bottom}, COLOR_3DSHADOW);
        }
    }
    const LONG top = index == 0 ? bend.y : square.top;
    const LONG bottom = m_items.HasLaterItemAtLevel(index, level) ? square.bottom : bend.y;
    FillWithSystemColor(dc, {bend.x, top, bend.x + 1, bottom}, COLOR_3DSHADOW);
    FillWithSystemColor(dc, {bend.x, bend.y, square.right, bend.y + 1}, COLOR_3DSHADOW);
}

void KFTree::PaintButton(HDC dc, int index) const {
    const auto [x, y] = CenterOf(ButtonRect(index));
    const RECT box{x - kButtonRadius, y - kButtonRadius, x + kButtonRadius + 1, y + kButtonRadius + 1};
    FillWithSystemColor(dc, box, COLOR_WINDOW);
    FrameRect(dc, &box, GetSysColorBrush(COLOR_3DSHADOW));
    FillWithSystemColor(dc, {x - kSignRadius, y, x + kSignRadius + 1, y + 1}, COLOR_WINDOWTEXT);
    if (!m_items[index].expanded) {
        FillWithSystemColor(dc, {x, y - kSignRadius, x + 1, y + kSignRadius + 1}, COLOR_WINDOWTEXT);
    }
}

void KFTree::PaintPicture(HDC dc, int index) const {
    const TreeItem& item = m_items[index];
    RECT room = GetItemRect(index);
    room.left = PictureLeft(index);
    room.right = room.left + m_pictureSize.cx;
    if (item.icon) {
        windowtools::DrawSmallIcon(dc, item.icon, room);
    } else if (const HBITMAP bitmap = item.bitmap ? item.bitmap : m_defaultBitmap) {
        windowtools::DrawTransparentBitmap(dc, bitmap, room);
    }
}

void KFTree::PaintTexts(HDC dc, int index) const {
    const bool selected = m_items[index].selected && IsWindowEnabled(m_hWnd);
    const bool grid = HasStyle(TREE_STYLE_GRID);
    TreeItemStyle style{GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT), m_font};
    if (m_styleCallback) m_styleCallback(index, selected, style);
    const win::Selected font(dc, style.font);

    RECT band = GetItemRect(index);
    if (!grid) band.left = TextLeft(index);
    if (selected) FillWithSystemColor(dc, band, COLOR_HIGHLIGHT);
    for (int column = 0; column < ColumnCount(); ++column) {
        RECT cell = GetCellRect(index, column);
        if (grid) DrawCellEdges(dc, cell);
        if (column == 0) cell.left = band.left;
        DrawLabel(dc, GetText(index, column), WithoutTextMargins(cell), style.color);
    }
    if (index == m_current && GetFocus() == m_hWnd && !m_drag) windowtools::DrawFocusFrame(dc, band);
}
