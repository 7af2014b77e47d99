/*
 * Provides the single document through which the player core reaches the connections, the cache
 * folder, the active project and the host's settings. The project pointer changes only in
 * ExchangeProject and is copied only in ShareProject, both under m_lock, so a thread holding a
 * copy keeps its project alive while another one takes its place. NewProject prepares the new
 * project completely before CleanUp closes the old scene. Selection and value changes travel
 * outwards through two callbacks, which may be unset.
 */
#include "platform/playercore/QuillonDoc.h"

#include <utility>

#include "platform/database/Database.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"

namespace {

// Prefers the stored folder; failing that, makes one below the temporary folder and stores it, so
// that the next call finds it. The new folder is returned even if the registry write fails.
std::string FindOrMakeCache() {
    const win::UniqueKey key = GetQuillonGeneralKey();
    const std::string stored = win::ReadPath(key.Get(), kVaroCacheValue).value_or("");
    // The shell changes its current folder with every page, so the path must not depend on it. A folder in the device
    // space (\\?\C:\...) would hold pages whose tables no page may name.
    if (const std::string full = win::UsableCacheFolder(stored); !full.empty()) return full;

    const std::string temporary = win::TemporaryFolder();
    if (temporary.empty()) return {};
    const std::string folder = temporary + win::kVaroFolder;
    if (!win::MakeFolders(folder)) return {};
    win::WriteText(key.Get(), kVaroCacheValue, folder);
    return folder;
}

}  // namespace

CQuillonDoc* GetQuildoc() {
    // Never destroyed: by then the system has ended the database threads, which its connections would wait for.
    static CQuillonDoc* const document = new CQuillonDoc;
    return document;
}

CQuillonDoc::CQuillonDoc() {
    // The lambda asks for the database each time it is called, so queries follow the current
    // connection. It must not run inside this constructor: GetQuildoc would then re-enter the
    // initialisation of its own static.
    CQueryManager::RegisterDatabaseSource([] { return GetQuildoc()->GetODB(); });
}

CProject* CQuillonDoc::GetActiveProject() const {
    // The shared copy ends with this statement, so the raw pointer lasts only as long as the
    // project is held elsewhere, normally by m_project. ShareProject is the call for holding on to
    // it.
    return ShareProject().get();
}

CScene* CQuillonDoc::GetActiveScene() const {
    const std::shared_ptr<CProject> project = ShareProject();
    return project ? project->GetActiveScene() : nullptr;
}

std::string CQuillonDoc::GetVaroCache() {
    const std::string folder = FindOrMakeCache();
    // Passed on at every call, so the database layer follows a folder changed in the registry.
    if (!folder.empty()) HLI_SetCacheFolder(folder);
    return folder;
}

std::string CQuillonDoc::GetCacheFilePath(const char* ownerName, const char* extension) {
    const std::string folder = GetVaroCache();
    return folder.empty() ? folder : core::OwnedFilePath(folder, ownerName, extension);
}

SmartRef<ObjectDatabase> CQuillonDoc::GetODB() const {
    return m_connections.GetOdbOf(m_connections.GetCurrentConnectionID());
}

unsigned CQuillonDoc::NewConnection() {
    const unsigned id = m_connections.SelectConnection();
    // An id of 0 from the chooser skips ConnectUsing, so cancelling shows no error.
    return id != 0 && ConnectUsing(id) ? id : 0;
}

bool CQuillonDoc::ConnectUsing(unsigned connectionId) {
    if (m_connections.Connect(connectionId)) return true;
    core::ShowError(m_connections.GetErrorText());
    return false;
}

bool CQuillonDoc::NewProject(const char* name, const char* oid) {
    return core::ShowingErrors([&] {
        std::shared_ptr<CProject> project;
        if (name && *name) {
            project = std::make_shared<CProject>(name, oid ? oid : "", GetODB(), core::CacheFolder());
            // A damaged file throws here, before CleanUp, which is what leaves the old project and
            // its scene open.
            project->LoadAppFiles();
        } else {
            // With a null database, CProject::Database falls back to the current connection.
            project = std::make_shared<CProject>("", "", nullptr, "");
        }
        CleanUp();
        ExchangeProject(std::move(project));
    });
}

void CQuillonDoc::CleanUp() {
    // The scene is closed while its project is still the active one, since CloseScene is a call on
    // that project.
    if (GetActiveScene()) GetActiveProject()->CloseScene();
    ExchangeProject(nullptr);
}

HWND CQuillonDoc::GetMainWindow() const {
    return core::StageWindow();
}

void CQuillonDoc::ExitApp() {
    HOST(DTExit)();
}

void CQuillonDoc::GetSize(int* width, int* height) const {
    *width = *height = 0;
    HOST(DTGetPageSize)(width, height);
}

void CQuillonDoc::SetSize(int width, int height) {
    int presentWidth, presentHeight;
    GetSize(&presentWidth, &presentHeight);
    // Setting 800 by 600 on a page that already has that size returns here, so the page is not
    // marked as changed.
    if (width <= 0 || height <= 0 || (width == presentWidth && height == presentHeight)) return;
    HOST(DTSetPageSize)(width, height);
    // The size is that of the background, and is saved with the page.
    if (GetActiveScene()) core::ShowChange();
}

void CQuillonDoc::GetPreferences(int* outlines, int* reloadLast, int* centre) const {
    *outlines = *reloadLast = *centre = 0;
    HOST(DTGetPreferences)(outlines, reloadLast, centre);
}

void CQuillonDoc::SetPreferences(int outlines, int reloadLast, int centre) {
    HOST(DTSetPreferences)(outlines, reloadLast, centre);
}

void CQuillonDoc::GetGridSettings(int* shown, int* snap, int* width, int* height, int* colour) const {
    *shown = *snap = *width = *height = *colour = 0;
    HOST(DTGetGridSettings)(shown, snap, width, height, colour);
}

void CQuillonDoc::SetGridSettings(int shown, int snap, int width, int height, int colour) {
    // A zero or negative size drops the whole call, including the snap, visibility and colour
    // settings.
    if (width > 0 && height > 0) HOST(DTSetGridSettings)(shown, snap, width, height, colour);
}

void CQuillonDoc::NotifySelectionChanged() const {
    if (m_onSelectionChanged) m_onSelectionChanged();
}

void CQuillonDoc::NotifyValueChanged(KFObject* object, DWORD propertyId, void* value, int type) const {
    if (m_onValueChanged) m_onValueChanged(object, propertyId, value, type);
}

std::shared_ptr<CProject> CQuillonDoc::ExchangeProject(std::shared_ptr<CProject> project) {
    const std::scoped_lock lock(m_lock);
    // The old project is handed back instead of being released here, so if this was its last
    // owner, its destructor runs in the caller, after m_lock is free.
    return std::exchange(m_project, std::move(project));
}

std::shared_ptr<CProject> CQuillonDoc::ShareProject() const {
    const std::scoped_lock lock(m_lock);
    return m_project;
}
