// Opens content tables by path.
#pragma once

#include <map>
#include <string>

#include "platform/engine/files/GOTManager.h"

class ContentManager {
public:
    enum OpenMode { kCreateIfMissing = 0, kExistingOnly = 1 };

    // The table as its file has it now, or null. The pointer stays good, and closing is optional.
    GOTManager* open(const std::string& path, OpenMode mode);
    // Writes additions that were not yet written, or forgets them. False when writing fails.
    bool close(const std::string& path, bool save);

private:
    std::map<const ContentTable*, GOTManager> m_open;
};
