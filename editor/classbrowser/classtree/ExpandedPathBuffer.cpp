/*
 * Flattens what was open below an item into pairs of depth and text hash, and hands it back one
 * child at a time in the order of pushing. A nested record travels as a counted block, which can
 * be cut out without looking into it. Extraction consumes the entries, so a record can be replayed
 * once.
 */
#include "editor/classbrowser/classtree/ExpandedPathBuffer.h"

#include <windows.h>

int32_t HashItemText(const char* text) {
    uint32_t hash = 0;
    // Unsigned, so that a long text wraps around instead of overflowing. "ab" gives 97 * 3 + 98 =
    // 389.
    for (; *text; text = ::CharNext(text)) hash = hash * 3 + static_cast<signed char>(*text);
    return static_cast<int32_t>(hash);
}

void ExpandedPathBuffer::AppendBlock(const ExpandedPathBuffer& block) {
    m_entries.push_back({kBlockKey, static_cast<int32_t>(block.m_entries.size())});
    m_entries.insert(m_entries.end(), block.m_entries.begin(), block.m_entries.end());
}

ExpandedPathBuffer::Child ExpandedPathBuffer::ExtractChild(const char* text) {
    if (m_entries.empty()) return {};
    if (const PathEntry entry = Pop(); entry.key != 1 || entry.value != HashItemText(text)) m_entries.clear();

    const auto nextIsBelowChild = [&] { return !m_entries.empty() && m_entries.front().key != 1; };
    if (!nextIsBelowChild()) return {};

    // A block right after the child's own entry means that the child was itself collapsed.
    Child child{m_entries.front().key != kBlockKey, std::make_unique<ExpandedPathBuffer>()};
    while (nextIsBelowChild()) {
        const PathEntry entry = Pop();
        if (entry.key == kBlockKey) {
            // A block's keys count from its own item. That of the child itself becomes the whole record.
            if (child.wasExpanded) child.record->m_entries.push_back(entry);
            TakeEntries(entry.value, *child.record);
        } else {
            // From (1,A) (2,B) (1,C), child A gets (1,B), and (1,C) stays for the next call.
            child.record->m_entries.push_back({entry.key - 1, entry.value});
        }
    }
    return child;
}

ExpandedPathBuffer::PathEntry ExpandedPathBuffer::Pop() {
    const PathEntry entry = m_entries.front();
    m_entries.pop_front();
    return entry;
}

void ExpandedPathBuffer::TakeEntries(int count, ExpandedPathBuffer& target) {
    for (; count > 0 && !m_entries.empty(); --count) target.m_entries.push_back(Pop());
}
