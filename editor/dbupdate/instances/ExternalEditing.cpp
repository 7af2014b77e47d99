/*
 * Lets other programs edit multimedia content through files in the local cache.
 * WriteMMContentToCache writes the file and records its status and instance in EditedFiles.
 * CollectChangedMMFiles later compares those statuses with the disk and asks the user, and
 * ReimportMMFilesJob stores the files that were agreed to. Between these two a ChangedFiles object
 * owns the entries, and its destructor makes sure that what was not stored is noticed again.
 * ContentHolderOf determines the instance in both directions.
 */
#include "editor/dbupdate/instances/ExternalEditing.h"

#include <algorithm>

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/shared/EditedFileMap.h"
#include "platform/database/Database.h"
#include "platform/playercore/DefaultProperties.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

// The files that the author wants taken back, each with the status that it had before its change. Those that are still
// here at the end get that status back, so that the change is seen again.
struct ChangedFiles : DbJobArgument {
    ~ChangedFiles() override {
        for (const EditedFileEntry& entry : entries) EditedFiles().SetStatus(entry.status);
    }

    std::vector<EditedFileEntry> entries;
};

const char* EditingExtension(MMType type) {
    switch (type) {
        case MMType::Image:
            return ".BMP";
        case MMType::Video:
            return ".AVI";
        case MMType::Audio:
            return ".WAV";
        // Without an extension CachePathOf gives no path, so content of other types is neither
        // written nor opened.
        default:
            return nullptr;
    }
}

std::string CachePathOf(DataInstance& instance) {
    const char* extension = EditingExtension(instance.GetMultimediaType());
    const char* oid = instance.GetOID();
    const std::string cache = GetQuildoc()->GetVaroCache();
    if (!extension || !oid || cache.empty()) return {};
    // Naming the file by the object's id lets a later call find the same file again, and keeps
    // instances of the same name apart.
    return win::JoinPath(cache, win::SafeFileName(oid) + extension);
}

bool IsRecorded(const std::string& path) {
    // The recorded name is a full one, so the path is made full before the comparison. Case is
    // ignored, as Windows does for file names.
    return std::ranges::any_of(EditedFiles().GetEntries(), [fullName = win::FullPath(path)](const auto& entry) {
        return win::EqualsNoCase(entry.status.m_szFullName.Str(), fullName);
    });
}

bool IsReimportWanted(const CString& path) {
    return win::TaskModalMessageBox(FormatText(IDS_CONFIRM_REIMPORT_FILE, path), LoadText(IDR_APPLICATION_MANAGER),
                                    MB_YESNO) != IDNO;
}

// True only if the content has been stored. ReimportMMFilesJob drops the entry then; with false it
// stays, and the user is asked about it again.
bool Reimport(const EditedFileEntry& entry) {
    // A file that its program is still writing is not complete.
    CFile writersKeptOut;
    // Opening fails while another program has the file open for writing. The handle stays open
    // until the function returns, so no writer can come in during the read below, which shares the
    // file as a reader.
    if (!writersKeptOut.Open(entry.status.m_szFullName, CFile::modeRead | CFile::shareDenyWrite)) return false;
    const std::optional<win::Bytes> bytes = win::ReadWholeFile(entry.status.m_szFullName.Str());
    if (!bytes) return false;
    const win::UniqueGlobal block = win::CopyToGlobal(bytes->data(), bytes->size());
    return block && ReplaceMMContentFromMemory(entry.object, block.Get(), bytes->size());
}

}  // namespace

SmartRef<PropertyInfo> FindDefaultMMProperty(SmartRef<DataInstance> instance) {
    const DefaultPropertyList* defaults =
        instance ? GetDefaultProperties(instance->GetFamilyName(), instance->GetClassName()) : nullptr;
    // Only the first default property counts. If it is not shown, the later ones are not tried.
    if (!defaults || defaults->empty() || !defaults->front().shown) return nullptr;
    return instance->GetPropertyInfo(defaults->front().name.c_str());
}

SmartRef<DataInstance> ContentHolderOf(const ODBBaseClassPtr& object) {
    std::vector<SmartRef<DataInstance>> visited;
    const auto start = object.As<PropertyInfo>();
    auto instance = start ? start->GetDataInstance_of_Value() : object.As<DataInstance>();
    // Follows references until it meets multimedia content: an instance leads to its first default
    // property, and that to its value. If A refers to B and B back to A, the third pass finds A
    // among the visited ones and gives null.
    while (instance && !instance->IsMultimedia()) {
        if (std::ranges::count(visited, instance) > 0) return nullptr;
        visited.push_back(instance);
        const auto property = FindDefaultMMProperty(instance);
        instance = property ? property->GetDataInstance_of_Value() : nullptr;
    }
    return instance;
}

std::string WriteMMContentToCache(ODBBaseClassPtr object) {
    const auto instance = ContentHolderOf(object);
    const std::string path = instance ? CachePathOf(*instance) : std::string();
    if (path.empty()) return {};

    const bool exists = win::IsFile(path);
    // An existing file is left alone because it may hold edits that have not been taken back yet.
    if (!exists) instance->GetMMContentToFile(path.c_str());
    // Recording it afresh would hide a change that is still to be taken back.
    if (!exists || !IsRecorded(path)) EditedFiles().Watch(path.c_str(), instance);
    return path;
}

int OpenMMContentJob(void* argument) {
    const FetchJobScope request(argument);
    const std::string path = WriteMMContentToCache(request->Object);
    if (!path.empty()) request->Post(NodeAction::OpenFile, path);
    return 1;
}

std::unique_ptr<DbJobArgument> CollectChangedMMFiles() {
    // Switching to another program and back during a question calls this again.
    static bool asking = false;
    if (asking) return nullptr;
    const win::ScopedValue guard(asking, true);

    auto changed = std::make_unique<ChangedFiles>();
    for (const EditedFileEntry& entry : EditedFiles().GetEntries()) {
        CFileStatus status;
        if (!CFile::GetStatus(entry.status.m_szFullName, status)) continue;
        // Recorded before the question, so that a refused change is not asked about again until
        // the file is written once more. The comparison below and ChangedFiles still need the old
        // status in `entry`, so the list walked here must not be the one that SetStatus alters.
        EditedFiles().SetStatus(status);
        if (status.m_writeTicks != entry.status.m_writeTicks && IsReimportWanted(status.m_szFullName)) {
            changed->entries.push_back(entry);
        }
    }
    if (changed->entries.empty()) return nullptr;
    return changed;
}

int ReimportMMFilesJob(void* argument) {
    // Takes over the argument. The pointer was passed as a DbJobArgument, so it has to become one
    // again before the cast to the derived type.
    const std::unique_ptr<ChangedFiles> files(static_cast<ChangedFiles*>(static_cast<DbJobArgument*>(argument)));
    // Entries that were stored are removed. The destructor resets the status of the others when
    // the job returns.
    std::erase_if(files->entries, Reimport);
    return 1;
}

bool ReplaceMMContentFromMemory(ODBBaseClassPtr object, void* block, std::size_t size) {
    const auto instance = ContentHolderOf(object);
    return instance && instance->ReplaceMMContentFromMem(block, size);
}
