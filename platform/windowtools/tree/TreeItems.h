// The items of a tree control: a flat list in which an item's level says where it hangs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct TreeItem {
    std::vector<std::string> texts;  // One for each column, as far as they were set.
    LPARAM data = 0;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
    int level = 0;
    bool expanded = true;
    bool selected = false;
};

// An index counts every item; a row counts only those that no collapsed ancestor hides.
class TreeItems {
public:
    static constexpr int kNone = -1;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Contains(int index) const { return index >= 0 && index < Count(); }
    // Change an item's level and expansion only through the calls below, which keep the rows right.
    TreeItem& operator[](int index) { return m_items[index]; }
    const TreeItem& operator[](int index) const { return m_items[index]; }

    void Insert(int index, TreeItem item);
    void Erase(int index);
    void Clear();
    void SetLevel(int index, int level);
    void SetExpanded(int index, bool expanded, bool subtree);

    int Parent(int index) const;
    // The item itself when it has no children.
    int LastDescendant(int index) const;
    bool HasChildren(int index) const;
    // Whether an item of that level follows before the branch ends.
    bool HasLaterItemAtLevel(int index, int level) const;

    int RowCount() const { return static_cast<int>(Rows().size()); }
    int RowOf(int index) const;
    int IndexAtRow(int row) const;

private:
    const std::vector<int>& Rows() const;

    std::vector<TreeItem> m_items;
    mutable std::vector<int> m_rows;
    mutable bool m_rowsStale = false;
};
