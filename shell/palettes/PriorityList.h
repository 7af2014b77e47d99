// One of the Priorities palette's two lists: its items, kept in step with the control that shows them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class KFTree;

namespace shell {

class CDTObject;

struct PriorityItem {
    const CDTObject* record = nullptr;  // Of the object that uses the content.
    std::uint32_t contentId = 0;
    std::uint32_t priority = 0;
    std::string text;
};

class PriorityList {
public:
    // Starts empty. Without a control, which null stands for, the list must stay so.
    void Attach(KFTree* tree);
    KFTree* Tree() const { return m_tree; }
    const std::vector<PriorityItem>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }

    void Insert(int index, PriorityItem item);
    // After the last item whose priority is not greater.
    void InsertSorted(PriorityItem item);
    void RemoveItemsOf(const CDTObject* record);
    void Clear();

    // Moves the items at these ascending indexes, in their order, in front of the target's item at
    // `position`. The target may be this list.
    void MoveItems(const std::vector<int>& indexes, PriorityList& target, int position);
    void SetPriority(int index, std::uint32_t priority) { m_items[index].priority = priority; }
    void MarkItemsOf(const CDTObject* record, HBITMAP mark);

private:
    void Erase(int index);

    KFTree* m_tree = nullptr;
    std::vector<PriorityItem> m_items;
};

}  // namespace shell
