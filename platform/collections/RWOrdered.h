// An ordered collection of pointers. It deletes its items only in clearAndDestroy.
#pragma once

#include <vector>

#include "platform/collections/RWCollectable.h"

class RWOrdered : public RWCollectable {
public:
    RWCollectable* append(RWCollectable* item);

    size_t entries() const { return m_items.size(); }
    bool isEmpty() const { return m_items.empty(); }
    // These three give null where there is no such item.
    RWCollectable* at(size_t position) const;
    RWCollectable* first() const { return at(0); }
    RWCollectable* last() const { return at(entries() - 1); }

    // The position of the first equal item, or RW_NPOS.
    size_t index(const RWCollectable* item) const;
    bool contains(const RWCollectable* item) const { return index(item) != RW_NPOS; }

    // Both hand back the item that was taken out, or null.
    RWCollectable* remove(const RWCollectable* item) { return removeAt(index(item)); }
    RWCollectable* removeAt(size_t position);
    void clear() { m_items.clear(); }
    void clearAndDestroy();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<RWCollectable*> m_items;
};
