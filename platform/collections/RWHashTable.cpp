#include "platform/collections/RWHashTable.h"

void RWHashTable::insert(uint32_t key, RWCollectable* item) {
    if (m_lists.empty() || m_lists.back().key() != key) m_lists.emplace_back(key);
    m_lists.back().append(item);
}

std::vector<RWCollectable*> RWHashTable::findAll(uint32_t key) const {
    std::vector<RWCollectable*> items;
    for (const RWSlist& list : m_lists) {
        if (list.key() == key) items.insert(items.end(), list.begin(), list.end());
    }
    return items;
}

void RWHashTable::clearAndDestroy() {
    for (RWSlist& list : m_lists) list.clearAndDestroy();
    m_lists.clear();
}
