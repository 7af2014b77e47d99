#include "shell/palettes/PriorityList.h"

#include <algorithm>
#include <utility>

#include "platform/windowtools/KFTree.h"

namespace shell {

void PriorityList::Attach(KFTree* tree) {
    Clear();
    m_tree = tree;
}

void PriorityList::Insert(int index, PriorityItem item) {
    m_tree->InsertItem(index, item.text);
    m_items.insert(m_items.begin() + index, std::move(item));
}

void PriorityList::InsertSorted(PriorityItem item) {
    const auto place = std::ranges::upper_bound(m_items, item.priority, {}, &PriorityItem::priority);
    Insert(static_cast<int>(place - m_items.begin()), std::move(item));
}

void PriorityList::Erase(int index) {
    m_tree->DeleteItem(index);
    m_items.erase(m_items.begin() + index);
}

void PriorityList::RemoveItemsOf(const CDTObject* record) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (m_items[i].record == record) Erase(i);
    }
}

void PriorityList::Clear() {
    m_items.clear();
    if (m_tree) m_tree->Reset();
}

void PriorityList::MoveItems(const std::vector<int>& indexes, PriorityList& target, int position) {
    std::vector<PriorityItem> lastFirst;
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        if (*index >= Count()) continue;
        lastFirst.push_back(m_items[*index]);
        Erase(*index);
        if (&target == this && *index < position) --position;
    }
    for (PriorityItem& item : lastFirst) target.Insert(position, std::move(item));
}

void PriorityList::MarkItemsOf(const CDTObject* record, HBITMAP mark) {
    for (int i = 0; i < Count(); ++i) m_tree->SetItemBitmap(i, m_items[i].record == record ? mark : nullptr);
}

}  // namespace shell
