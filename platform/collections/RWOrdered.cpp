#include "platform/collections/RWOrdered.h"

#include <algorithm>
#include <utility>

RWCollectable* RWOrdered::append(RWCollectable* item) {
    if (item) m_items.push_back(item);
    return item;
}

RWCollectable* RWOrdered::at(size_t position) const {
    return position < entries() ? m_items[position] : nullptr;
}

size_t RWOrdered::index(const RWCollectable* item) const {
    const auto found = std::ranges::find_if(m_items, [&](const RWCollectable* held) { return held->isEqual(item); });
    return found == m_items.end() ? RW_NPOS : found - m_items.begin();
}

RWCollectable* RWOrdered::removeAt(size_t position) {
    RWCollectable* item = at(position);
    if (item) m_items.erase(m_items.begin() + position);
    return item;
}

void RWOrdered::clearAndDestroy() {
    for (RWCollectable* item : std::exchange(m_items, {})) delete item;
}
