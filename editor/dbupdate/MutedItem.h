// Keeps a tree item from hearing of a run of writes, so that it is refetched once and not for each of them.
#pragma once

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/views/BaseTree.h"

// Both arguments may be null, and the tree or the item may go meanwhile.
class MutedItem : win::Pinned {
public:
    MutedItem(BaseTree* tree, HTREEITEM item)
        : m_tree(tree), m_item(item), m_muted(IsItemShown(tree, item) && UnregisterItemNotify(*tree, item)) {}
    ~MutedItem() { Unmute(); }

    void Unmute() {
        if (std::exchange(m_muted, false) && IsItemShown(m_tree, m_item)) RegisterItemNotify(*m_tree, m_item);
    }

private:
    BaseTree* m_tree;
    HTREEITEM m_item;
    bool m_muted;
};
