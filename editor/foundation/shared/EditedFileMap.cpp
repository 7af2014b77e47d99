/*
 * Records which file holds which object's content, and deletes a file when its entry is forgotten.
 * Keys are full names in lower case, so the case in which a path is given does not matter. One
 * lock guards the map, and it is not held while a caller works through the copies from GetEntries.
 */
#include "editor/foundation/shared/EditedFileMap.h"

#include "platform/win/Text.h"

void EditedFileMap::Watch(const char* path, ODBBaseClassPtr object) {
    CFileStatus status;
    if (!CFile::GetStatus(path, status)) return;
    std::lock_guard lock(m_lock);
    m_entries[win::ToLower(status.m_szFullName.Str())] = {std::move(object), status};
}

std::vector<EditedFileEntry> EditedFileMap::GetEntries() const {
    std::lock_guard lock(m_lock);
    std::vector<EditedFileEntry> entries;
    for (const auto& [key, entry] : m_entries) entries.push_back(entry);
    return entries;
}

void EditedFileMap::SetStatus(const CFileStatus& status) {
    std::lock_guard lock(m_lock);
    const auto found = m_entries.find(win::ToLower(status.m_szFullName.Str()));
    if (found != m_entries.end()) found->second.status = status;
}

void EditedFileMap::Forget(const char* fullName) {
    std::lock_guard lock(m_lock);
    // Only a file that had an entry is deleted; an unrecorded name leaves the disk untouched.
    if (m_entries.erase(win::ToLower(fullName)) != 0) ::DeleteFile(fullName);
}

void EditedFileMap::ForgetAll() {
    // This walks a copy, with the lock already released. A loop over the map itself would fail,
    // since Forget takes the same non-recursive lock and erases the entry.
    for (const EditedFileEntry& entry : GetEntries()) Forget(entry.status.m_szFullName);
}

EditedFileMap& EditedFiles() {
    static EditedFileMap files;
    return files;
}
