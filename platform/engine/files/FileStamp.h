// Tells whether a file has changed since it was read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct FileStamp {
    uint64_t size = 0;
    uint64_t written = 0;
    bool operator==(const FileStamp&) const = default;
};

// Nothing when there is no such file.
std::optional<FileStamp> StampOf(const std::string& path);
