// The content files that were written for editing in other programs. They are deleted when the editor stops.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/classlib/files/File.h"
#include "platform/database/hliptrs.h"

struct EditedFileEntry {
    ODBBaseClassPtr object;  // whose content the file holds
    CFileStatus status;      // as last seen; its full name is the entry's key
};

// Any thread. Entries are handed out as copies.
class EditedFileMap {
public:
    // Replaces any entry for that file. A file that cannot be examined is not recorded.
    void Watch(const char* path, ODBBaseClassPtr object);
    std::vector<EditedFileEntry> GetEntries() const;
    // Stores the status in the entry of the file that it names, if that is still recorded.
    void SetStatus(const CFileStatus& status);

    // These delete the files too, as far as they can.
    void Forget(const char* fullName);
    void ForgetAll();

private:
    mutable std::mutex m_lock;
    std::map<std::string, EditedFileEntry> m_entries;  // by the full name in lower case
};

EditedFileMap& EditedFiles();
