// What was open below a class item when it was collapsed, so that expanding it opens the same again.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

int32_t HashItemText(const char* text);

// The subtree in pre-order. A descendant that was collapsed already contributes its own record, as a block.
class ExpandedPathBuffer {
public:
    struct Child {
        bool wasExpanded = false;
        std::unique_ptr<ExpandedPathBuffer> record;  // of what lay below it; null for nothing
    };

    // Depth 1 is a child of the collapsed item.
    void PushText(int depth, const char* text) { m_entries.push_back({depth, HashItemText(text)}); }
    // The record of the item that was pushed last.
    void AppendBlock(const ExpandedPathBuffer& block);

    // Replays the next child. If that had another text, nothing is replayed for it or any later one.
    Child ExtractChild(const char* text);

private:
    struct PathEntry {
        int32_t key;    // a depth, or kBlockKey
        int32_t value;  // the hash of the text, or the number of entries in the block that follows
    };
    static constexpr int32_t kBlockKey = -1;

    PathEntry Pop();
    void TakeEntries(int count, ExpandedPathBuffer& target);

    std::deque<PathEntry> m_entries;
};
