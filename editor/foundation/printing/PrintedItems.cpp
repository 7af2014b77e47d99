/*
 * Copies the visible items of a tree or list control into a flat list and draws one page of it.
 * Trees are read parent first, and each item records its level and the distance to its next
 * sibling. Those two values are enough to draw the connecting lines later, even where they cross
 * pages, without asking the control again.
 */
#include "editor/foundation/printing/PrintedItems.h"

#include <commctrl.h>

#include <algorithm>

#include "editor/foundation/printing/GlyphCanvas.h"
#include "editor/foundation/printing/Glyphs.h"
#include "editor/foundation/printing/PenAndBrush.h"

namespace {

// More than fits across a page.
constexpr int kLabelSize = 1024;
// A tree item keeps the index of its state image in bits 12 to 15 of its state.
constexpr int kStateImageShift = 12;

PrintedItem ReadTreeItem(HWND tree, HTREEITEM handle) {
    char label[kLabelSize] = "";
    TVITEM item{};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE;
    item.hItem = handle;
    item.stateMask = TVIS_STATEIMAGEMASK;
    item.pszText = label;
    item.cchTextMax = kLabelSize;
    TreeView_GetItem(tree, &item);
    // Read through the structure, not the buffer, because the control may point pszText at text of
    // its own.
    return {.label = item.pszText,
            .image = item.iImage,
            .stateImage = static_cast<int>((item.state & TVIS_STATEIMAGEMASK) >> kStateImageShift),
            .hasChildren = TreeView_GetChild(tree, handle) != nullptr};
}

void ReadSiblings(HWND tree, HTREEITEM first, int level, PrintedItems& items) {
    for (HTREEITEM handle = first; handle;) {
        // An index stays valid while the recursion below appends more items.
        const size_t index = items.size();
        items.push_back(ReadTreeItem(tree, handle));
        items[index].level = level;
        if (TreeView_GetItemState(tree, handle, TVIS_EXPANDED) & TVIS_EXPANDED)
            ReadSiblings(tree, TreeView_GetChild(tree, handle), level + 1, items);
        handle = TreeView_GetNextSibling(tree, handle);
        // Counts the rows down to the next sibling, expanded descendants included: an item at 3
        // with two visible children at 4 and 5 gets 6 - 3 = 3. The last sibling is left without a
        // span.
        if (handle) items[index].span = static_cast<int>(items.size() - index);
    }
}

void DrawLine(HDC dc, POINT from, POINT to) {
    const POINT ends[] = {from, to};
    Polyline(dc, ends, 2);
}

void DrawExpandBox(HDC dc, const PrintMetrics& metrics, POINT centre, bool closed) {
    const auto [x, y] = centre;
    const auto [halfWidth, halfHeight] = metrics.HalfExpandBox();
    // The white fill hides the connectors that meet here, so the box has to be drawn after them.
    const PenAndBrush box(dc, glyph::kGrey, metrics.ThickPen(), glyph::kWhite);
    Rectangle(dc, x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);

    const PenAndBrush bars(dc, glyph::kBlack, metrics.ThickPen());
    DrawLine(dc, {x - halfWidth / 2, y}, {x + halfWidth / 2, y});
    // The upright bar turns the minus into a plus.
    if (closed) DrawLine(dc, {x, y - halfHeight / 2}, {x, y + halfHeight / 2});
}

// One page of a tree or list.
class ItemPage {
public:
    ItemPage(HDC dc, const PrintMetrics& metrics, const PrintedItems& items, int first)
        : m_dc(dc), m_metrics(metrics), m_items(items), m_first(first) {}

    void PrintList() const {
        for (int i = std::max(0, m_first); i < End(); ++i)
            PrintGlyphsAndLabel(i, m_metrics.dpiX + m_metrics.GlyphWidth() / 2);
    }

    void PrintTree() const {
        const PenAndBrush connectors(m_dc, glyph::kGrey, m_metrics.ThinPen());
        // Starts at the first item, not at the page's first, because connectors from earlier pages
        // may run through this one. With m_first at 50, item 20 with a span of 40 still needs its
        // line down to row 60.
        for (int i = 0; i < End(); ++i) {
            if (i >= m_first)
                PrintTreeRow(i);
            else if (i + m_items[i].span >= m_first)
                DrawSiblingConnector(i, m_metrics.dpiY);
        }
        // If the children of the last row begin on the next page, a line leads down to them. A
        // child's Column is its parent's Indent, so it continues in the same place there.
        if (const int last = End() - 1; last >= 0 && ShowsChildren(last))
            DrawLine(m_dc, {Indent(last), Top(last) + m_metrics.textHeight}, {Indent(last), Bottom()});
    }

private:
    int Count() const { return static_cast<int>(m_items.size()); }
    int End() const { return std::min(Count(), m_first + m_metrics.LinesPerPage()); }
    // Relies on the order of reading: visible children directly follow their parent.
    bool ShowsChildren(int i) const { return i + 1 < Count() && m_items[i + 1].level > m_items[i].level; }

    int Top(int i) const { return (i - m_first) * m_metrics.LineHeight() + m_metrics.dpiY; }
    int Middle(int i) const { return Top(i) + m_metrics.textHeight / 2; }
    // Half a text height into the line after the page's last one, where connectors that go on to
    // the next page are cut off.
    int Bottom() const { return Middle(m_first + m_metrics.LinesPerPage()); }
    int Indent(int i) const {
        return m_metrics.IndentStep() * m_items[i].level + m_metrics.HalfExpandBox().cx + m_metrics.dpiX;
    }
    int Column(int i) const { return Indent(i) - m_metrics.IndentStep(); }

    void DrawSiblingConnector(int i, int fromY) const {
        DrawLine(m_dc, {Column(i), fromY}, {Column(i), std::min(Bottom(), Middle(i + m_items[i].span))});
    }

    void PrintTreeRow(int i) const {
        const POINT joint{Column(i), Middle(i)};
        DrawLine(m_dc, joint, {Indent(i) - m_metrics.IndentStep() / 3, joint.y});
        // Only a first child draws the line up to its parent; later ones are reached by their
        // sibling's connector. If the parent is on the previous page, the line starts at the top
        // of the body instead.
        if (i > 0 && ShowsChildren(i - 1)) {
            const int belowParent = Top(i - 1) + m_metrics.textHeight * 5 / 4;
            DrawLine(m_dc, {joint.x, std::max(m_metrics.dpiY, belowParent)}, joint);
        }
        if (m_items[i].span > 0) DrawSiblingConnector(i, joint.y);
        if (m_items[i].hasChildren) DrawExpandBox(m_dc, m_metrics, joint, /*closed=*/!ShowsChildren(i));
        PrintGlyphsAndLabel(i, Indent(i) + m_metrics.IndentStep() / 2 - m_metrics.GlyphWidth() / 2);
    }

    void PrintGlyphsAndLabel(int i, int firstCentreX) const {
        const PrintedItem& item = m_items[i];
        POINT centre{firstCentreX, Top(i) + m_metrics.LineHeight() * 3 / 8};
        if (item.stateImage != 0) {
            DrawStateGlyph(m_dc, m_metrics, centre, item.stateImage);
            centre.x += m_metrics.GlyphWidth();
        }
        DrawImageGlyph(m_dc, m_metrics, centre, item.image);
        // The label starts 16 - 2 = 14 grid units right of the image's centre. Half the glyph
        // takes 8 of them, which leaves a gap of 6.
        PrintText(m_dc, centre.x + m_metrics.GlyphWidth() - m_metrics.GridX(2), Top(i), item.label);
    }

    HDC m_dc;
    // Held by reference, as are the items, so a page must not outlive the arguments it was made
    // from.
    const PrintMetrics& m_metrics;
    const PrintedItems& m_items;
    int m_first;
};

}  // namespace

PrintedItems ReadTreeItems(HWND tree) {
    PrintedItems items;
    // Roots have level 1, so that Column, one step to the left of Indent, still falls inside the
    // margin.
    ReadSiblings(tree, TreeView_GetRoot(tree), 1, items);
    return items;
}

PrintedItems ReadListItems(HWND list, int image) {
    PrintedItems items;
    // An empty list still yields one item, which prints as a glyph with an empty label.
    const int count = std::max(1, ListView_GetItemCount(list));
    for (int i = 0; i < count; ++i) {
        char label[kLabelSize] = "";
        ListView_GetItemText(list, i, 0, label, kLabelSize);
        items.push_back({.label = label, .image = image});
    }
    return items;
}

void PrintTreeItems(HDC dc, const PrintMetrics& metrics, const PrintedItems& items, int first) {
    ItemPage(dc, metrics, items, first).PrintTree();
}

void PrintListItems(HDC dc, const PrintMetrics& metrics, const PrintedItems& items, int first) {
    ItemPage(dc, metrics, items, first).PrintList();
}

void PrintText(HDC dc, int x, int y, std::string_view text) {
    TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}
