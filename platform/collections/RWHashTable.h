// A table of keyed lists that is walked in the order in which its items were inserted.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/collections/RWOrdered.h"

// Items that share a key.
class RWSlist : public RWOrdered {
public:
    explicit RWSlist(uint32_t key) : m_key(key) {}
    uint32_t key() const { return m_key; }

private:
    uint32_t m_key;
};

// To keep the order, a key that comes again after another one starts a further list.
class RWHashTable {
public:
    void insert(uint32_t key, RWCollectable* item);
    std::vector<RWCollectable*> findAll(uint32_t key) const;
    void clearAndDestroy();

    auto begin() const { return m_lists.begin(); }
    auto end() const { return m_lists.end(); }

private:
    std::vector<RWSlist> m_lists;
};
