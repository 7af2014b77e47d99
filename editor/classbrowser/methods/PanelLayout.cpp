#include "editor/classbrowser/methods/PanelLayout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 10;
constexpr int kRowGap = 20;  // also between lines
constexpr int kLabelGap = 8;
constexpr int kEditPaddingX = 8;
constexpr int kEditPaddingY = 6;
constexpr int kStringFieldWidth = 108;
constexpr int kSpareScrollSteps = 3;

int WidthOf(const RowSize& row) {
    return row.label.cx + (row.entry ? kLabelGap + row.entry->cx : 0);
}

int HeightOf(const RowSize& row) {
    return std::max(row.label.cy, row.entry ? row.entry->cy : 0);
}

CRect CenterContentRect(const CRect& outer, CSize size) {
    return {CPoint((outer.right - size.cx - outer.left) / 2, (outer.bottom - size.cy - outer.top) / 2), size};
}

}  // namespace

CSize EditFieldSize(CSize value, CSize typeText, bool isString) {
    const CSize wider = value.cx > typeText.cx ? value : typeText;
    return {isString ? kStringFieldWidth : wider.cx + kEditPaddingX, wider.cy + kEditPaddingY};
}

CRect MeasurePanelItems(std::span<const RowSize> rows, const CRect& area) {
    const CSize room(area.Width() - 2 * kMargin, area.Height() - 2 * kMargin);
    int x = 0;
    int lineHeight = 0;
    int height = 0;
    for (const RowSize& row : rows) {
        lineHeight = std::max(lineHeight, HeightOf(row));
        if (x + WidthOf(row) + kRowGap > room.cx) {
            height += lineHeight + kRowGap;
            x = lineHeight = 0;
        }
        x += WidthOf(row) + kRowGap;
    }
    // A single line counts twice, which lifts it above the middle.
    height += height == 0 ? 2 * lineHeight : lineHeight;
    const CSize size(room.cx, height);
    return room.cy < height ? CRect(CPoint(kMargin, kMargin), size) : CenterContentRect(area, size);
}

std::vector<RowPlace> PlacePanelItems(std::span<const RowSize> rows, const CRect& content) {
    std::vector<RowPlace> places;
    CPoint at(content.left, content.top);
    int lineHeight = 0;
    for (const RowSize& row : rows) {
        if (at.x + WidthOf(row) > content.right) {
            at = CPoint(content.left, at.y + std::max(lineHeight, HeightOf(row)) + kRowGap);
            lineHeight = 0;
        }
        lineHeight = std::max(lineHeight, HeightOf(row));
        const CPoint entryAt(at.x + row.label.cx + kLabelGap, at.y);
        places.push_back({CRect(at, row.label), CRect(entryAt, row.entry.value_or(CSize(0, 0)))});
        at.x += WidthOf(row) + kRowGap;
    }
    return places;
}

int PanelScrollLimit(const CRect& content, const CRect& area) {
    const int hidden = content.bottom - area.Height() + kMargin;
    return hidden > 0 ? hidden / kPanelScrollStep + kSpareScrollSteps : 0;
}
