// A page file as plain values, for work that needs no stage (docs/formats.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/files/Records.h"

struct PageRecord {
    std::vector<ObjectRecord> objects;
    std::vector<uint32_t> topLevel;  // positions among the objects
};

// In the file, the page's own content table goes without a path, so that page and table can be moved and renamed
// together. A PageRecord has the path.
bool WritePageFile(const std::string& path, PageRecord page);
// Nothing when the file is missing, foreign or damaged.
std::optional<PageRecord> ReadPageFile(const std::string& path);
