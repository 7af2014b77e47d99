#include "platform/playercore/host/Playback.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/database/Database.h"
#include "platform/engine/Engine.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/store/Archives.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/StoredApplication.h"
#include "platform/playercore/store/StoredScene.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace core {
namespace {

// The timer repeats because the Debug palette's step wait swallows messages, and a posted one would be lost.
constexpr UINT_PTR kNoticeTimerId = 0x5650;
constexpr UINT kNoticeTimerMilliseconds = 50;
constexpr char kPublishedPageExtension[] = ".sdq";

struct Notice {
    PageChange change;
    std::string sceneName;
};

std::optional<Notice> g_pendingNotice;
bool g_wasRunning = false;
bool g_timerIsBusy = false;

void KeepNotice(const std::string& text, PageChange change) {
    const bool endIsPending = g_pendingNotice && g_pendingNotice->change != PageChange::GoToScene;
    if (!endIsPending) g_pendingNotice = Notice{change, text};
}

bool IsPublishedPage(const std::string& path) {
    return win::EndsWithNoCase(path, kPublishedPageExtension);
}

[[noreturn]] void ThrowUnknownScene(const std::string& name) {
    throw std::runtime_error("There is no scene named \"" + name + "\".");
}

void RequireLoadablePage(const std::string& path) {
    if (!win::IsFile(path)) throw std::runtime_error("The page file " + path + " was not found.");
    if (!SDOManager(path).isLoadablePage()) throw std::runtime_error("The page file " + path + " could not be loaded.");
}

std::string PageBeside(const std::string& currentPage, const std::string& sceneName) {
    const char* extension = IsPublishedPage(currentPage) ? kPublishedPageExtension : kPageExtension;
    const std::string path = OwnedFilePath(win::FolderOf(currentPage), sceneName, extension);
    if (!win::IsFile(path)) ThrowUnknownScene(sceneName);
    return path;
}

// Null for a page that is played without a database.
SmartRef<DataInstance> PlayedApplication() {
    const CProject* project = GetQuildoc()->GetActiveProject();
    if (!project || !project->GetActiveScene()) return nullptr;
    return FindApplication(project->Database(), project->Oid().c_str());
}

SmartRef<DataInstance> RequireScene(const SmartRef<DataInstance>& application, const std::string& name) {
    SmartRef<DataInstance> scene = FindSceneByName(application, name);
    if (!scene) ThrowUnknownScene(name);
    return scene;
}

void OpenInPlayer(const std::string& pagePath) {
    RequireLoadablePage(pagePath);
    if (!HOST(DTOpenScene)(pagePath.c_str())) throw std::runtime_error("The page " + pagePath + " cannot be played.");
    LoadPalette(pagePath);
    RefreshBoundValues();
}

void PlayScene(const SmartRef<DataInstance>& scene) {
    const std::string pagePath = FetchSceneForPlaying(scene);
    OpenInPlayer(pagePath);
    GetQuildoc()->GetActiveProject()->SetActiveScene(std::make_unique<CScene>(pagePath, scene->GetOID()));
}

SmartRef<ObjectDatabase> ConnectThrough(const std::string& connectionFile) {
    const std::optional<win::Bytes> bytes = win::ReadWholeFile(connectionFile);
    if (!bytes) throw std::runtime_error("The connection file " + connectionFile + " could not be read.");
    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    unsigned id = 0;
    ReadArchive(*bytes, [&](CArchive& archive) { return (id = connections.LoadConnection(archive)) != 0; });
    if (id == 0 || !connections.Connect(id)) throw std::runtime_error(connections.GetErrorText());
    return connections.GetOdbOf(id);
}

void PlayFromDatabase(const std::string& connectionFile, const std::string& sceneOid) {
    const SmartRef<ObjectDatabase> database = ConnectThrough(connectionFile);
    const SmartRef<DataInstance> scene = FindScene(database, sceneOid.c_str());
    if (!scene) throw std::runtime_error("The database does not hold the scene " + sceneOid + ".");
    const SmartRef<DataInstance> application = ApplicationOf(scene);

    const std::string folder = PlayFolder();
    FetchApplication(application, folder);
    auto project = std::make_shared<CProject>(application->GetName(), application->GetOID(), database, folder);
    project->LoadAppFiles();
    GetQuildoc()->ExchangeProject(std::move(project));
    PlayScene(scene);
}

// The author may have changed the database in another process since the last scene began.
void ForgetCachedValues(const SmartRef<ObjectDatabase>& database) {
    for (const auto& family : database->GetFamilyDataKeyedCollection()) {
        family->Invalidate(ODBBaseClass::GetRequestID(), InvalidateScope::Instances);
    }
}

void GoToSceneInPlayer(const KFScrnmgr& screen, const std::string& name) {
    const SmartRef<DataInstance> application = PlayedApplication();
    if (!application) return OpenInPlayer(PageBeside(screen.PageName(), name));
    ForgetCachedValues(application->GetObjectDatabase());
    PlayScene(RequireScene(application, name));
}

std::string PageToRunInShell(const std::string& name) {
    const std::string editedPage = EditedPagePath();
    const std::string backup = FileBesidePage(editedPage, kBackupExtension);
    if (backup.empty() || !win::IsFile(backup)) {
        throw std::runtime_error("The run cannot go to another scene: there is no backup of this one to return to.");
    }
    if (win::EqualsNoCase(name, win::BaseNameOf(editedPage))) return backup;
    const SmartRef<DataInstance> application = PlayedApplication();
    return application ? FetchSceneForPlaying(RequireScene(application, name)) : PageBeside(editedPage, name);
}

// DTOpenScene would stop the run and make the other page the edited one, so the page is exchanged underneath the
// shell, which reloads its backup when the run stops.
void GoToSceneInShell(KFScrnmgr& screen, const std::string& name) {
    const std::string pagePath = PageToRunInShell(name);
    const KeepDirtyFlag keep;
    ResetPlugins(screen.Window(), /*leavingPage=*/true);
    SDOManager page(pagePath);
    if (!LoadGroup(screen.Window(), screen.CurrentGroup(), &page, IsPublishedPage(pagePath), pagePath.c_str())) {
        throw std::runtime_error("The scene \"" + name + "\" could not be loaded.");
    }
    if (const KFGraphical* background = screen.Background()) {
        screen.RequestSizeChange(background->Width(), background->Height());
    }
    LoadPalette(pagePath);
    RefreshBoundValues();
    screen.CurrentGroup()->Kickstart(/*start=*/true);
}

void ActOn(const Notice& notice, KFScrnmgr& screen) {
    const bool inPlayer = screen.Host() == HostKind::Player;
    if (notice.change == PageChange::GoToScene) {
        inPlayer ? GoToSceneInPlayer(screen, notice.sceneName) : GoToSceneInShell(screen, notice.sceneName);
    } else if (inPlayer) {
        HOST(DTExit)();
    } else {
        HOST(DTStop)();
    }
}

// The shell also starts and stops runs by itself, from its menus and its Debug palette.
void FollowRunMode(const KFScrnmgr& screen) {
    const bool running = screen.IsRunMode();
    if (std::exchange(g_wasRunning, running) == running) return;
    if (running) return RefreshBoundValues();
    // Reloading the backup has brought back the default colours, unless the page has a palette of its own.
    LoadPalette(EditedPagePath());
    RedrawStage();
}

void OnNoticeTimer() {
    KFScrnmgr* screen = Screen();
    if (!screen) return;
    const std::optional<Notice> notice = std::exchange(g_pendingNotice, std::nullopt);
    if (notice && screen->IsRunMode()) ActOn(*notice, *screen);
    FollowRunMode(*screen);
}

}  // namespace

void StartPlayback(KFScrnmgr& screen) {
    g_pendingNotice.reset();
    g_wasRunning = screen.IsRunMode();
    screen.SetListener({.onObjectChange = nullptr, .onPageChange = KeepNotice});
    SetTimer(screen.Window(), kNoticeTimerId, kNoticeTimerMilliseconds, nullptr);
}

bool StartInPlayer(const std::string& content, const std::string& arguments) {
    if (KFScrnmgr* screen = Screen()) StartPlayback(*screen);
    return ShowingErrors([&] {
        if (win::EndsWithNoCase(content, kPageExtension) || IsPublishedPage(content)) {
            // The player moves to the page's folder, which would leave a relative path pointing nowhere.
            OpenInPlayer(win::FullPath(content));
        } else {
            PlayFromDatabase(content, std::string(win::Trim(arguments)));
        }
    });
}

void StartRun() {
    if (IsRunning()) return;
    RefreshBoundValues();
    HOST(DTRun)();
    g_wasRunning = IsRunning();
}

}  // namespace core

void VaroTimerProc(UINT_PTR timerId) {
    // The timer goes on ticking while a message box is open.
    if (timerId != core::kNoticeTimerId || core::g_timerIsBusy) return;
    const win::ScopedValue busy(core::g_timerIsBusy, true);
    core::ShowingErrors(core::OnNoticeTimer);
}
