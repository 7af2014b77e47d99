#include "platform/windowtools/tree/TreeItems.h"

#include <algorithm>
#include <utility>

void TreeItems::Insert(int index, TreeItem item) {
    m_items.insert(m_items.begin() + index, std::move(item));
    m_rowsStale = true;
}

void TreeItems::Erase(int index) {
    m_items.erase(m_items.begin() + index);
    m_rowsStale = true;
}

void TreeItems::Clear() {
    m_items.clear();
    m_rowsStale = true;
}

void TreeItems::SetLevel(int index, int level) {
    m_items[index].level = level;
    m_rowsStale = true;
}

void TreeItems::SetExpanded(int index, bool expanded, bool subtree) {
    const int last = subtree ? LastDescendant(index) : index;
    for (int i = index; i <= last; ++i) m_items[i].expanded = expanded;
    m_rowsStale = true;
}

int TreeItems::Parent(int index) const {
    const int level = m_items[index].level;
    if (level == 0) return kNone;
    for (int i = index - 1; i >= 0; --i) {
        if (m_items[i].level < level) return i;
    }
    return kNone;
}

int TreeItems::LastDescendant(int index) const {
    int last = index;
    while (last + 1 < Count() && m_items[last + 1].level > m_items[index].level) ++last;
    return last;
}

bool TreeItems::HasChildren(int index) const {
    return index + 1 < Count() && m_items[index + 1].level > m_items[index].level;
}

bool TreeItems::HasLaterItemAtLevel(int index, int level) const {
    for (int i = index + 1; i < Count(); ++i) {
        if (m_items[i].level <= level) return m_items[i].level == level;
    }
    return false;
}

int TreeItems::RowOf(int index) const {
    const std::vector<int>& rows = Rows();
    const auto found = std::ranges::lower_bound(rows, index);
    return found != rows.end() && *found == index ? static_cast<int>(found - rows.begin()) : kNone;
}

int TreeItems::IndexAtRow(int row) const {
    return row >= 0 && row < RowCount() ? m_rows[row] : kNone;
}

// Worked out on demand, so that filling a list takes time in proportion to its length.
const std::vector<int>& TreeItems::Rows() const {
    if (std::exchange(m_rowsStale, false)) {
        m_rows.clear();
        for (int i = 0; i < Count(); i = (m_items[i].expanded ? i : LastDescendant(i)) + 1) m_rows.push_back(i);
    }
    return m_rows;
}
