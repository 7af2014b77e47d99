// Tells whether a cache file was changed behind the player core's back, by the shell's own Save or by Notepad.
#pragma once

#include <optional>
#include <string>

#include "platform/win/Files.h"

namespace core {

class FileSnapshot {
public:
    void Take(const std::string& path) { m_bytes = win::ReadWholeFile(path); }

    // A file that is gone holds no change that could be saved.
    bool DiffersFrom(const std::string& path) const {
        const std::optional<win::Bytes> present = win::ReadWholeFile(path);
        return present && present != m_bytes;
    }

private:
    std::optional<win::Bytes> m_bytes;
};

}  // namespace core
