// Opening and closing scenes and their applications.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/SceneDataView.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/database/Database.h"
#include "platform/playercore/Project.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"
#include "platform/playercore/store/CacheFiles.h"

namespace {

// The stage window is hidden, not destroyed; without a main window there is nothing to do.
void HideStage() {
    if (const HWND stage = GetQuildoc()->GetMainWindow()) ::ShowWindow(stage, SW_HIDE);
}

}  // namespace

// False as well when no scene is active, so callers need no test of their own.
bool CProjectFrame::IsSceneRunning() const {
    const CScene* scene = GetQuildoc()->GetActiveScene();
    return scene && scene->IsRunMode();
}

// Opens the scene selected in the tree in place of the open one. CloseCurrent comes first and can
// stop the command, because the author cancels or the save fails; the old scene then stays open.
void CProjectFrame::OnFileOpen() {
    ModuleStateGuard moduleState;
    const DBThreadHold hold;
    CloseSceneItemInspectors();
    SmartRef<DataInstance> scene, application;
    const ProjectItemKind kind = GetSelectedAppAndScene(scene, &application, /*chooseOpeningScene=*/false);
    // Anything but a scene ends the command here, and so does the scene that is already open,
    // which must not be loaded a second time over its state in memory.
    if (kind != ProjectItemKind::Scene || scene == m_openScene) return;

    const CWaitCursor waiting;
    ReportingErrors("OnFileOpen", IDS_OPEN_SCENE_FAILED, [&] {
        // OpenScene is skipped when CloseCurrent returns false, so a cancelled close shows no
        // message.
        if (CloseCurrent(application, scene) && !OpenScene(application, scene)) AfxMessageBox(IDS_OPEN_SCENE_FAILED);
    });
    RefreshSceneDataView();
    ActivatePlayerWindow();
}

// False only for a page that cannot be loaded: files that cannot be fetched end the command without a word.
bool CProjectFrame::OpenScene(const SmartRef<DataInstance>& application, const SmartRef<DataInstance>& scene) {
    CProject* project = OpenApplication(application);
    // True, although nothing was opened: false would make OnFileOpen show its message.
    if (!project) return true;
    const std::string page = CacheFileOf(scene->GetName(), core::kPageExtension);
    if (page.empty()) return false;
    CDbUtil& dbUtil = *GetQuildoc()->GetDbUtil();
    // The files have to be fetched before the project can load the page.
    if (!dbUtil.GetSceneFromDB(m_database, scene->GetOID())) return true;
    if (!project->OpenScene(page.c_str(), scene->GetOID())) return false;

    // Set only once the project has loaded the page, so a scene that failed to load is not
    // recorded as open.
    m_openScene = scene;
    // MayOverwriteStoredScene compares this with the database before a save, to notice that the
    // stored scene has changed since it was opened.
    m_storedScene = core::ReadSceneAsStored(scene);
    // Before anything else that can fail, or the next save would store the last scene's description in this one.
    GetSceneDataView()->LoadDescription();
    m_database->DoNotifications(DbEvent::SceneOpened);
    dbUtil.GetSceneContent(scene);
    return true;
}

// Makes the application the active project, or returns null. The application that is already open
// keeps its project, so changing between two of its scenes fetches only the scene.
CProject* CProjectFrame::OpenApplication(const SmartRef<DataInstance>& application) {
    CQuillonDoc& document = *GetQuildoc();
    // Without the first test, a null application would equal an empty m_openApplication and get
    // past the check below.
    if (m_openApplication && application == m_openApplication) return document.GetActiveProject();
    if (!application || !IsUsableAsFileName(application->GetName())) return nullptr;
    try {
        if (!document.GetDbUtil()->GetApplicationFromDB(m_database, application->GetOID())) return nullptr;
    } catch (const ErrorInfo&) {
        // A fetch that throws is treated like one that returns false, so it does not reach the
        // error report in OnFileOpen.
        return nullptr;
    }
    if (!document.NewProject(application->GetName(), application->GetOID())) return nullptr;
    // Only after NewProject has succeeded, or the next call would take the shortcut above to a
    // project that was not created.
    m_openApplication = application;
    return document.GetActiveProject();
}

// Closes only what differs from the wanted pair. For another scene of the same application, the
// scene is closed and the project stays; for a scene of another application, that application's
// files are cleaned too. False means that the author cancelled or the save failed, and the scene
// is still open.
bool CProjectFrame::CloseCurrent(const SmartRef<DataInstance>& wantedApplication,
                                 const SmartRef<DataInstance>& wantedScene) {
    CProject* project = GetQuildoc()->GetActiveProject();
    if (!m_openScene || !project) return true;
    if (!PromptSaveChanges(/*offerCancel=*/true)) return false;
    CloseSceneItemInspectors();
    if (wantedScene != m_openScene) {
        const CScene* scene = project->GetActiveScene();
        // Copied before CloseScene, since the files are cleaned by this name when the scene is
        // already closed.
        const std::string name = scene ? scene->GetSceneName() : "";
        project->CloseScene();
        HideStage();
        m_openScene.Reset();
        CleanSceneFiles(name.c_str());
    }
    if (wantedApplication != m_openApplication) {
        CleanApplicationFiles();
        m_openApplication.Reset();
    }
    return true;
}

// Both ways of closing a scene, CloseCurrent and CloseProject, end here, so this is where the
// SceneClosed notification goes out. The name is empty if no scene was active.
void CProjectFrame::CleanSceneFiles(const char* sceneName) {
    GetQuildoc()->GetDbUtil()->CleanFiles(sceneName, nullptr);
    m_database->DoNotifications(DbEvent::SceneClosed);
}

// By the project's name, under which the files were fetched: the application may have been renamed since.
void CProjectFrame::CleanApplicationFiles() {
    const CProject* project = GetQuildoc()->GetActiveProject();
    if (project) GetQuildoc()->GetDbUtil()->CleanFiles(nullptr, project->GetProjectName().c_str());
}

// Closes the scene and the application together. Without offerCancel the author can answer only
// Yes or No, but a failed save still returns false. With no application open the result is true.
bool CProjectFrame::CloseProject(bool offerCancel) {
    ModuleStateGuard moduleState;
    if (!PromptSaveChanges(offerCancel)) return false;
    CQuillonDoc& document = *GetQuildoc();
    if (!m_openApplication) return true;
    return ReportingErrors("CloseProject", IDS_CLOSE_PROJECT_FAILED, [&] {
        // The scene's name is copied and the application's files are cleaned before CleanUp, as
        // both need the project while it is still active.
        const CScene* scene = document.GetActiveScene();
        const std::string sceneName = scene ? scene->GetSceneName() : "";
        CleanApplicationFiles();
        document.CleanUp();
        m_openScene.Reset();
        m_openApplication.Reset();
        // Last, so that whoever receives SceneClosed finds m_openScene and m_openApplication
        // already empty.
        CleanSceneFiles(sceneName.c_str());
    });
}

// AfterProjectClosed runs only after a successful close, so a cancelled one leaves the stage and
// the inspectors alone.
bool CProjectFrame::DoClose() {
    const CWaitCursor waiting;
    if (!CloseProject(/*offerCancel=*/true)) return false;
    AfterProjectClosed();
    return true;
}

void CProjectFrame::AfterProjectClosed() {
    CloseSceneItemInspectors();
    HideStage();
    RefreshSceneDataView();
}

void CProjectFrame::CloseSceneItemInspectors() {
    // A frame leaves the list as it closes.
    for (CVAROFrame* frame : CList<CVAROFrame*>(FramesNewestFirst)) {
        // The loop runs over a copy of the list, and closing one frame may have taken another with
        // it. IsLive therefore has to come before m_mode is read through the pointer.
        if (IsLive(frame) && ShowsSceneItems(frame->m_mode)) frame->SendMessage(WM_CLOSE);
    }
}

void CProjectFrame::OnNewObject() {
    OpenClassesWindow(m_connectionId);
}

void CProjectFrame::OnPrintTree() {
    GetProjTree()->PrintTree();
    EnableWindow();
    SetActiveWindow();
}
