/*
 * Collects the query names when it is constructed, so bindings changed later do not show, and then
 * hands them out by index.
 */
#include "platform/playercore/QueryIterator.h"

#include <algorithm>

#include "platform/playercore/Scene.h"
#include "platform/win/Text.h"

QueryIterator::QueryIterator(const CScene* scene) {
    if (!scene) return;
    for (const core::NamedBinding& named : scene->Bindings()) {
        const std::string& query = named.binding.source.query;
        const auto isSame = [&query](const std::string& name) { return win::EqualsNoCase(name, query); };
        // Names differing only in case count as one, and the first spelling stays: "Sales" then
        // "SALES" gives "Sales".
        if (!query.empty() && std::ranges::none_of(m_names, isSame)) m_names.push_back(query);
    }
}

bool QueryIterator::First(std::string* name) {
    m_next = 0;
    return Next(name);
}

bool QueryIterator::Next(std::string* name) {
    if (m_next >= m_names.size()) return false;
    *name = m_names[m_next++];
    return true;
}
