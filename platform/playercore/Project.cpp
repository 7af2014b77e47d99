/*
 * Ties an open application to its files in the cache and to the page that the host has on the
 * stage. OpenScene and NewScene let the host act first and then meet in ShowScene, which makes the
 * scene object and brings palette, bound values and stage up to date. The dirty state is gathered
 * from the project's own flag, the queries, the default properties and a snapshot of the cached
 * web page. A project with an empty name is blank: saving it succeeds without writing, and it
 * never counts as dirty.
 */
#include "platform/playercore/Project.h"

#include <utility>

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/binding/StageObjects.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Playback.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/store/ApplicationFiles.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/WebPage.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

void ApplyDefaultBackgroundColor() {
    const KFScrnmgr* screen = core::Screen();
    KFGraphical* background = screen ? screen->Background() : nullptr;
    if (!background) return;
    background->SetInteger(prop::kBackgroundColor, DefaultBackgroundColor());
    // The picture that the shell gives a new page would cover the colour.
    background->SetInteger(prop::kShowPicture, false);
}

}  // namespace

CProject::CProject(std::string name, std::string oid, SmartRef<ObjectDatabase> database, std::string folder)
    : m_name(std::move(name)), m_oid(std::move(oid)), m_database(std::move(database)), m_folder(std::move(folder)) {}

CProject::~CProject() = default;

bool CProject::OpenScene(const char* pagePath, const char* oid) {
    // The caller reports the failure, and the shell would add a box of its own.
    if (!SDOManager(pagePath).isLoadablePage() || !HOST(DTOpenScene)(pagePath)) return false;
    // Reached only when the host has taken the page, so a failed call leaves the former scene
    // active.
    ShowScene(pagePath, oid);
    return true;
}

bool CProject::NewScene(const char* pagePath, const char* oid) {
    if (!HOST(DTNewScene)(pagePath)) return false;
    // This edits the background of the page on the stage, so it must follow DTNewScene.
    ApplyDefaultBackgroundColor();
    ShowScene(pagePath, oid);
    return true;
}

bool CProject::SaveScene(const char* pagePath) {
    const CScene* scene = GetActiveScene();
    // The host's page is compared with the scene's own path, not with pagePath, which is only the
    // target. Full paths without regard to case make C:\Cache\A and c:\cache\a the same page.
    if (!scene || !win::EqualsNoCase(win::FullPath(core::EditedPagePath()), win::FullPath(scene->PagePath()))) {
        return false;
    }
    if (!HOST(DTSaveScene)(pagePath)) return false;
    // Saving under a path puts the page's own palette back, or none.
    GetActiveScene()->FlushContent();
    return true;
}

void CProject::CloseScene() {
    HOST(DTCloseScene)();
    HOST(DTSetDirtyFlag)(FALSE);
    SetActiveScene(nullptr);
    core::GetStageObjects().FreeOldRecords();
}

void CProject::RunScene() {
    core::StartRun();
}

void CProject::StopScene() {
    HOST(DTStop)();
}

bool CProject::SaveAppFiles() {
    if (m_name.empty()) return true;
    const win::Bytes preferences = core::FormatPreferences(
        {m_defaultProperties.AllEntries(), core::ReadCacheFile(core::ApplicationPalettePath(m_folder))});
    // When the query file cannot be written, the preferences are not tried. Success leaves the
    // dirty state as it is; clearing it takes a call of SetProjectDirtyFlag(false).
    return win::WriteWholeFile(FilePath(core::kQueriesExtension), core::FormatQueryFile(m_queries, m_name)) &&
           win::WriteWholeFile(FilePath(core::kPreferencesExtension), preferences);
}

bool CProject::IsProjectDirty() const {
    if (m_name.empty()) return false;
    return m_dirty || m_queries.IsChanged() || m_defaultProperties.IsChanged() ||
           m_storedWebPage.DiffersFrom(FilePath(core::kWebPageExtension));
}

void CProject::SetProjectDirtyFlag(bool dirty) {
    m_dirty = dirty;
    // Setting the flag touches m_dirty alone. Clearing it also resets the other three sources, or
    // IsProjectDirty would go on reporting them.
    if (dirty || m_name.empty()) return;
    m_queries.SetChanged(false);
    m_defaultProperties.ClearChanged();
    m_storedWebPage.Take(FilePath(core::kWebPageExtension));
}

SmartRef<ObjectDatabase> CProject::Database() const {
    // A blank project belongs to no database, and follows the current connection.
    return m_database ? m_database : GetQuildoc()->GetODB();
}

void CProject::LoadAppFiles() {
    if (const auto queries = core::ReadCacheFile(FilePath(core::kQueriesExtension))) {
        core::ParseQueryFile(*queries, m_queries, m_name);
    }
    if (const auto preferences = core::ReadCacheFile(FilePath(core::kPreferencesExtension))) {
        for (const CDefaultProperty& entry : core::ParsePreferences(*preferences, m_name).defaultProperties) {
            // Entries are appended to what the list already holds, so a second load into the same
            // project would double them.
            m_defaultProperties.Edit(entry.familyName, entry.className,
                                     [&entry](DefaultPropertyList& list) { list.push_back(entry); });
        }
    }
    const std::string webPage = FilePath(core::kWebPageExtension);
    if (!win::IsFile(webPage)) win::WriteWholeFile(webPage, core::DefaultWebPage(m_name));
    // Comes last, so that changes marked by the loading are cleared and the snapshot includes a
    // default web page written just above.
    SetProjectDirtyFlag(false);
}

// Keeps the replaced scene alive for one more change. After scene A, closing moves A to
// m_previousScene; opening B finds m_scene empty and leaves A there; only opening C puts B in its
// place and destroys A. The atomic pointer is switched first, so that it never names a scene
// already destroyed.
void CProject::SetActiveScene(std::unique_ptr<CScene> scene) {
    m_activeScene = scene.get();
    if (m_scene) m_previousScene = std::move(m_scene);
    m_scene = std::move(scene);
}

std::string CProject::FilePath(const char* extension) const {
    return core::OwnedFilePath(m_folder, m_name, extension);
}

void CProject::ShowScene(const char* pagePath, const char* oid) {
    // A null oid becomes an empty string, because a std::string cannot be built from a null
    // pointer.
    SetActiveScene(std::make_unique<CScene>(pagePath, oid ? oid : ""));
    core::LoadPalette(pagePath);
    core::RefreshBoundValues();
    core::ShowStage();
}
