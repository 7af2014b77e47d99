// A page file as plain values, for work that needs no stage (docs/formats.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/files/Records.h"

// Keeps its objects in their stored form, which takes a fifth of the memory of their records: on a large page, getting
// memory from the system is what takes the time.
//
// In that form the page's own content table goes without a path, so that page and table can be moved and renamed
// together. An ObjectRecord has the path.
struct PageRecord {
public:
    // An empty page, to be written to that file.
    explicit PageRecord(const std::string& path);
    // Nothing when the file is missing, foreign or damaged.
    static std::optional<PageRecord> Read(const std::string& path);
    bool Write() const;

    size_t Count() const { return m_objects.size(); }
    ObjectRecord Object(size_t position) const;
    const std::vector<uint32_t>& MembersOf(size_t position) const { return m_objects[position].members; }
    void Add(ObjectRecord object);
    // The first content table that an object names, and may not (IsContentTablePath); empty when there is none.
    std::string ForbiddenContentTable() const;

    std::vector<uint32_t> topLevel;  // positions among the objects

private:
    struct Entry {
        size_t start;  // in m_bytes
        std::vector<uint32_t> members;
    };

    bool IsWellFormed() const;

    std::string m_path;
    std::string m_ownTable;
    win::Bytes m_bytes;
    std::vector<Entry> m_objects;
};
