/*
 * Carries an application's queries between the database, a cache file and a CQueryManager. Loading
 * puts the stored object's content into a cache file and serializes that into the manager; storing
 * writes the manager to a file and hands it to the database. CopySceneQueries and MergeQueries
 * load the receiving application first, add the other's queries to the same manager and then store
 * it under the path that the first load gave.
 */
#include "editor/appmanager/QueryFiles.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/NameRules.h"
#include "editor/dbupdate/instances/OwnedObjects.h"
#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/playercore/Preference.h"
#include "platform/playercore/QueryIterator.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"

namespace {

using Instance = SmartRef<DataInstance>;

// Tries the file with its header first and, when no header is recognised, as one without. False
// stands for a file that cannot be opened as well as for one the manager refuses.
bool ReadQueryFile(const std::string& path, const char* applicationName, CQueryManager& queries) {
    try {
        CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
        CArchive archive(&file, CArchive::load);
        DWORD version = 0;
        if (CPreference().ReadFileHeader(archive, &version)) return queries.SerializeQueries(applicationName, archive);

        // The header check has already read from the first archive, so the file is opened again to
        // start from its first byte.
        CFile textFile(path.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::typeText);
        CArchive headerless(&textFile, CArchive::load);
        return queries.SerializeQueries(applicationName, headerless);
    } catch (const CFileException&) {
        return false;
    }
}

// Serializes to memory first, so that a failure there leaves the file at `path` as it was.
bool WriteQueryFile(const std::string& path, const char* applicationName, CQueryManager& queries) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    CPreference().SaveFileHeader(archive, kQueryFileVersion);
    if (!queries.SerializeQueries(applicationName, archive)) return false;
    // The archive buffers its output, so it must be closed before Detach or the last bytes would
    // be missing.
    archive.Close();
    return win::WriteWholeFile(path, file.Detach());
}

// Fetches the content only to test it and frees the handle at once. A size of 0 counts as no
// content.
bool HasContent(DataInstance& file) {
    size_t size = 0;
    return win::UniqueGlobal(file.GetMMContentInMem(&size)) && size > 0;
}

QueryFileState LoadQueries(DataInstance& application, CQueryManager& queries, std::string& path) {
    const std::string name = application.GetName();
    if (!IsUsableAsFileName(name)) return QueryFileState::Unreadable;
    const Instance file = ReferencedObject(application, schema::kQueries);
    if (!file || !HasContent(*file)) {
        // Nothing is created here; the name is for a later StoreQRSFile.
        path = GetQuildoc()->GetVaroCache() + '\\' + name + core::kQueriesExtension;
        return QueryFileState::Missing;
    }
    if (!IsUsableAsFileName(file->GetName())) return QueryFileState::Unreadable;
    path = file->GetMMContentToCacheFile();
    ThrowIfFailed(!path.empty());
    return ReadQueryFile(path, name.c_str(), queries) ? QueryFileState::Loaded : QueryFileState::Unreadable;
}

// Whether the manager now has all that the application had, so that storing it loses nothing.
bool LoadReceivingQueries(const Instance& application, CQueryManager& queries, std::string& path) {
    const QueryFileState state = GetNLoadQRSFile(application, queries, path);
    // FailureShown gets no second message, but it gives false too, so the callers store nothing.
    if (state == QueryFileState::Unreadable) TError::ShowError(IDS_QUERY_FILE_UNREADABLE);
    return state == QueryFileState::Loaded || state == QueryFileState::Missing;
}

// Gives the number of queries written.
int WriteSceneQueries(const Instance& scene, CFile& file) {
    CQuillonDoc& document = *GetQuildoc();
    const Instance owner = ReferencedObject(*scene, schema::kOwningApplication);
    if (!owner || !document.GetDbUtil()->JustOpenScene(owner, scene)) return 0;
    // Set up only once the scene has opened, so that every later return, and an exception too,
    // closes it again.
    const win::ScopeExit close([&] { document.GetDbUtil()->JustCloseScene(owner, scene); });
    CProject* project = document.GetActiveProject();
    if (!project) {
        TError::ShowError(IDS_NO_ACTIVE_APPLICATION);
        return 0;
    }

    const CQueryManager& queries = *project->GetQueryManager();
    CArchive archive(&file, CArchive::store);
    QueryIterator used(document.GetActiveScene());
    int count = 0;
    std::string name;
    for (bool found = used.First(&name); found; found = used.Next(&name)) {
        const unsigned id = queries.GetQueryIDOf(name.c_str());
        // No count goes into the archive, so the result must match the queries written:
        // CopySceneQueries reads back that many.
        if (id != 0 && queries.SerializeQuery(id, archive)) ++count;
    }
    archive.Close();
    return count;
}

}  // namespace

QueryFileState GetNLoadQRSFile(const Instance& application, CQueryManager& queries, std::string& path) {
    // Stands when LoadQueries throws before it gives a state, as it does on an empty cache path.
    QueryFileState state = QueryFileState::FailureShown;
    ReportingErrors("GetNLoadQRSFile", IDS_QUERY_FILE_UNREADABLE,
                    [&] { state = LoadQueries(*application, queries, path); });
    return state;
}

bool StoreQRSFile(const Instance& application, CQueryManager& queries, const std::string& path) {
    const std::string name = application->GetName();
    // The player core takes the file from here, whatever the stored one was called.
    const std::string ownPath = CacheFileOf(name.c_str(), core::kQueriesExtension);
    if (ownPath.empty() || !WriteQueryFile(path, name.c_str(), queries)) return false;
    // The database call below is given a name, an extension and a folder instead of `path`, so a
    // file with another name is copied first.
    if (path != ownPath && !win::CopyWholeFile(path, ownPath)) return false;
    CQuillonDoc& document = *GetQuildoc();
    try {
        return document.GetDbUtil()->ObjectPropertyFiletoDB(application->GetObjectDatabase(), application,
                                                            schema::kQueries, name.c_str(), core::kQueriesExtension,
                                                            document.GetVaroCache().c_str());
    } catch (const ErrorInfo&) {
        return false;
    }
}

void CopySceneQueries(const Instance& scene, const Instance& application) {
    CMemFile transfer;
    int count = 0;
    // An exception leaves the count at 0, and the application is then not touched.
    ReportingErrors("PasteScene", IDS_QUERY_FILE_UNREADABLE, [&] { count = WriteSceneQueries(scene, transfer); });
    CQueryManager queries;
    std::string path;
    if (count == 0 || !LoadReceivingQueries(application, queries, path)) return;
    // Writing left the position at the end of the data.
    transfer.SeekToBegin();
    CArchive archive(&transfer, CArchive::load);
    while (count-- > 0) queries.CreateQuery(archive);
    StoreQRSFile(application, queries, path);
}

bool MergeQueries(const Instance& source, const Instance& target) {
    CQueryManager queries;
    std::string targetPath, sourcePath;
    if (!LoadReceivingQueries(target, queries, targetPath)) return true;
    GetNLoadQRSFile(source, queries, sourcePath);
    StoreQRSFile(target, queries, targetPath);
    // A source without a cache file counts as removed.
    return !GetQuildoc()->GetDbUtil()->FileExists(sourcePath.c_str()) || ::DeleteFile(sourcePath.c_str());
}
