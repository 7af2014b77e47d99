// KFTree: its items, their texts and pictures, and the selection.
#include <algorithm>
#include <utility>

#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/KFTree.h"

namespace {

// Where a remembered index lies after the item at `erased` has gone.
int AfterErase(int index, int erased) {
    if (index == erased) return KFTree::kNone;
    // After item 3 is erased, index 5 becomes 4 and index 2 stays.
    return index > erased ? index - 1 : index;
}

}  // namespace

int KFTree::AddItem(std::string_view text, int level, LPARAM data) {
    return InsertItem(GetCount(), text, level, data);
}

int KFTree::InsertItem(int index, std::string_view text, int level, LPARAM data) {
    if (index < 0 || level < 0) return kNone;
    // An index past the end appends, and the returned index is the one really used.
    index = std::min(index, GetCount());
    m_items.Insert(index, {.texts = {std::string(text)}, .data = data, .level = level});
    // The current item and the anchor keep naming the same items: with item 4 current, an
    // insertion at 4 or before makes it 5.
    if (m_current >= index) ++m_current;
    if (m_anchor >= index) ++m_anchor;
    Changed();
    return index;
}

int KFTree::DeleteItem(int index) {
    if (!m_items.Contains(index)) return kNone;
    m_items.Erase(index);
    m_current = AfterErase(m_current, index);
    m_anchor = AfterErase(m_anchor, index);
    Changed();
    // The count of the items that are left, so 0 means an empty tree and not a failure.
    return GetCount();
}

void KFTree::Reset() {
    m_items.Clear();
    m_current = m_anchor = m_dropMark = kNone;
    m_topRow = 0;
    Changed();
}

std::string KFTree::GetText(int index, int column) const {
    // An item stores texts only up to the last column that was set, so a valid column can still
    // have none and reads as empty.
    if (!m_items.Contains(index) || column < 0 || column >= std::ssize(m_items[index].texts)) return {};
    return m_items[index].texts[column];
}

void KFTree::SetText(int index, int column, std::string_view text) {
    if (!m_items.Contains(index) || column < 0 || column >= ColumnCount()) return;
    std::vector<std::string>& texts = m_items[index].texts;
    // Fills the columns between with empty texts: setting column 3 of an item with one text makes
    // four.
    if (column >= std::ssize(texts)) texts.resize(column + 1);
    texts[column] = text;
    Changed();
}

LPARAM KFTree::GetItemData(int index) const {
    // An unknown index also gives 0, which a caller cannot tell from a stored 0.
    return m_items.Contains(index) ? m_items[index].data : 0;
}

int KFTree::FindItemData(LPARAM data) const {
    for (int i = 0; i < GetCount(); ++i) {
        // With duplicate data the item nearest the top wins.
        if (m_items[i].data == data) return i;
    }
    return kNone;
}

int KFTree::GetLevel(int index) const {
    return m_items.Contains(index) ? m_items[index].level : kNone;
}

void KFTree::SetLevel(int index, int level) {
    if (!m_items.Contains(index) || level < 0) return;
    m_items.SetLevel(index, level);
    Changed();
}

int KFTree::GetParentItem(int index) const {
    return m_items.Contains(index) ? m_items.Parent(index) : kNone;
}

int KFTree::GetLastDescendant(int index) const {
    return m_items.Contains(index) ? m_items.LastDescendant(index) : kNone;
}

bool KFTree::IsExpanded(int index) const {
    return m_items.Contains(index) && m_items[index].expanded;
}

void KFTree::SetExpanded(int index, bool expanded, bool subtree) {
    if (!m_items.Contains(index)) return;
    m_items.SetExpanded(index, expanded, subtree);
    Changed();
}

void KFTree::SetCurrent(int index) {
    Select(m_items.Contains(index) ? index : kNone, /*extend=*/false, /*toggle=*/false);
}

// A plain choice moves the anchor to the index, while an extended one keeps it, so repeated
// extensions pivot on the same item. Toggling reads the item directly and therefore needs a valid
// index.
void KFTree::Select(int index, bool extend, bool toggle) {
    m_current = index;
    if (!extend || m_anchor == kNone) m_anchor = index;
    if (toggle && !extend) {
        m_items[index].selected = !m_items[index].selected;
    } else {
        const auto [first, last] = std::minmax(m_anchor, index);
        // With the anchor at 2, extending to 5 selects 2 to 5, and extending to 1 after that
        // selects 1 and 2. Items outside the range are deselected. When both ends are kNone no
        // item matches, which clears the selection.
        for (int i = 0; i < GetCount(); ++i) m_items[i].selected = i >= first && i <= last;
    }
    Changed();
}

std::vector<int> KFTree::GetSelectedItems() const {
    std::vector<int> selected;
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[i].selected) selected.push_back(i);
    }
    return selected;
}

void KFTree::SetDropMark(int index) {
    // Repaints only when the mark really moves, as a drag can set the same one many times.
    if (std::exchange(m_dropMark, index) != index) Changed();
}

void KFTree::SetColumns(std::vector<TreeColumn> columns) {
    m_columns = std::move(columns);
    Changed();
}

void KFTree::ShowExpandButtons(bool show) {
    m_showButtons = show;
    Changed();
}

void KFTree::ShowLines(bool show) {
    m_showLines = show;
    Changed();
}

void KFTree::SetStyleCallback(StyleCallback callback) {
    m_styleCallback = std::move(callback);
    Changed();
}

void KFTree::SetItemBitmap(int index, HBITMAP bitmap) {
    if (m_items.Contains(index)) m_items[index].bitmap = bitmap;
    ReservePictureRoom(windowtools::BitmapSize(bitmap));
}

HBITMAP KFTree::GetItemBitmap(int index) const {
    return m_items.Contains(index) ? m_items[index].bitmap : nullptr;
}

void KFTree::SetDefaultBitmap(HBITMAP bitmap) {
    m_defaultBitmap = bitmap;
    ReservePictureRoom(windowtools::BitmapSize(bitmap));
}

void KFTree::SetItemIcon(int index, HICON smallIcon) {
    if (m_items.Contains(index)) m_items[index].icon = smallIcon;
    ReservePictureRoom(smallIcon ? windowtools::SmallIconSize() : SIZE{});
}

void KFTree::ReservePictureRoom(SIZE size) {
    // One room serves all rows, so that their texts line up. Width and height grow separately and
    // are never reduced here: a picture of 16 by 16 and one of 12 by 20 reserve 16 by 20.
    m_pictureSize = {std::max(m_pictureSize.cx, size.cx), std::max(m_pictureSize.cy, size.cy)};
    Changed();
}

// One invalidation serves all the changes up to the next paint, which also sets the scroll bar.
void KFTree::Changed() {
    // Without a window the flag is not even raised, so the first change after the window exists
    // still invalidates it.
    if (m_hWnd && !std::exchange(m_paintPending, true)) InvalidateRect(m_hWnd, nullptr, FALSE);
}
