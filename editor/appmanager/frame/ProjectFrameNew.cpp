// Creating scenes and applications, and the names that are proposed for them.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/SceneDataView.h"
#include "editor/appmanager/dialogs/ChooseSceneDlg.h"
#include "editor/appmanager/dialogs/NewSceneDlg.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/database/Database.h"
#include "platform/playercore/Project.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/store/CacheFiles.h"

namespace {

constexpr unsigned kNameNumberLimit = 1000;
constexpr int kOwningApplicationParameter = 1;  // of initScene; entry 0 is the result

using NameCheck = std::function<bool(const char*)>;

NameCheck IsApplicationNameIn(const SmartRef<ObjectDatabase>& database) {
    return [database](const char* name) { return GetQuildoc()->GetDbUtil()->ChkForDupAppName(database, name); };
}

NameCheck IsSceneNameIn(const SmartRef<DataInstance>& application) {
    return [application](const char* name) { return GetQuildoc()->GetDbUtil()->ChkForDupScnName(application, name); };
}

void ProposeName(UINT stemId, unsigned& counter, const NameCheck& isTaken, CString& name) {
    for (unsigned number = counter; number < kNameNumberLimit; ++number) {
        counter = number;
        name.Format("%s_%u", LoadText(stemId), number);
        if (!isTaken(name)) return;
    }
}

// Null when the class asks for values that the instance lacks.
SmartRef<DataInstance> AddLibraryInstance(ObjectDatabase& database, const char* className) {
    const SmartRef<DataInstance> instance =
        database.GetClassData(kThrowOnError, schema::kLibraryFamily, className)->NewDataInstance(kThrowOnError);
    return instance->ReadyToGo() == Readiness::Storable && instance->Add(kThrowOnError) == 0 ? instance : nullptr;
}

void SetName(DataInstance& instance, const char* name) {
    if (const auto property = instance.GetPropertyInfo(schema::kName)) property->SetValueAsString(kThrowOnError, name);
}

// Both are all or nothing, so that a failing method leaves no nameless instance behind.
void AddApplication(const SmartRef<ObjectDatabase>& database, const char* name) {
    DbSavepoint savepoint(database);
    const SmartRef<DataInstance> application = AddLibraryInstance(*database, schema::kApplicationClass);
    if (!application) return;
    if (const auto init = application->GetMethodInfo(schema::kInitApplication))
        init->Invoke(kThrowOnError, application);
    SetName(*application, name);
    ThrowIfFailed(savepoint.Commit());
}

SmartRef<DataInstance> AddScene(const SmartRef<ObjectDatabase>& database, const SmartRef<DataInstance>& application,
                                const char* name) {
    DbSavepoint savepoint(database);
    const SmartRef<DataInstance> scene = AddLibraryInstance(*database, schema::kSceneClass);
    if (!scene) return nullptr;
    if (const auto init = scene->GetMethodInfo(schema::kInitScene)) {
        const auto parameter = init->GetParameters()->At(kOwningApplicationParameter);
        if (parameter && parameter->SetValueAsReference(application)) init->Invoke(kThrowOnError, scene);
    }
    SetName(*scene, name);
    if (const auto owner = scene->GetPropertyInfo(schema::kOwningApplication)) {
        owner->SetValueAsReference(kThrowOnError, application);
    }
    application->MakePropertyInfo(kThrowOnError, schema::kScenes, schema::kLibraryFamily, schema::kSceneClass)
        ->AddValueAsReference(kThrowOnError, scene);
    ThrowIfFailed(savepoint.Commit());
    return scene;
}

}  // namespace

void CProjectFrame::MakeNewApplicationName(CString& name) {
    ProposeName(IDS_NEW_APPLICATION_NAME, m_newApplicationCounter, IsApplicationNameIn(m_database), name);
}

void CProjectFrame::MakeNewSceneName(const SmartRef<DataInstance>& application, CString& name) {
    ProposeName(IDS_NEW_SCENE_NAME, m_newSceneCounter, IsSceneNameIn(application), name);
}

void CProjectFrame::OnFileNewScene() {
    const DBThreadHold hold;
    const SmartRef<DataInstance> application = GetProjTree()->GetSelectedObject().As<DataInstance>();
    if (ProjectItemKindOf(application) != ProjectItemKind::Application) return;
    ReportingErrors("OnFileNewScene", IDS_CREATE_SCENE_FAILED, [&] { AddSceneTo(application); });
    RefreshSceneDataView();
}

void CProjectFrame::AddSceneTo(const SmartRef<DataInstance>& application) {
    // Outside the transaction: the old scene's save must have reached the file before its cache files are removed.
    if (!CloseCurrent(application, nullptr)) return;
    RefreshSceneDataView();
    CProject* project = OpenApplication(application);
    if (!project) return;

    LogicalTransaction transaction(*m_database);
    m_openScene = CreateNewScene();
    if (!m_openScene) return;
    if (OpenNewScene(*project, m_openScene->GetName())) {
        m_database->DoNotifications(DbEvent::SceneOpened);
    } else {
        m_openScene.Reset();
    }
    ThrowIfFailed(transaction.End());
}

SmartRef<DataInstance> CProjectFrame::CreateNewScene() {
    CNewSceneDlg dialog(this);
    dialog.m_isTaken = IsSceneNameIn(m_openApplication);
    ++m_newSceneCounter;
    MakeNewSceneName(m_openApplication, dialog.m_name);
    if (dialog.DoModal() != IDOK) {
        --m_newSceneCounter;
        return nullptr;
    }
    m_sceneToReselect = dialog.m_name;
    const CWaitCursor waiting;
    SmartRef<DataInstance> scene;
    ReportingErrors("CreateNewScene", IDS_CREATE_SCENE_FAILED,
                    [&] { scene = AddScene(m_database, m_openApplication, dialog.m_name); });
    GetSceneDataView()->ClearDescription();
    return scene;
}

bool CProjectFrame::OpenNewScene(CProject& project, const char* name) {
    const std::string page = CacheFileOf(name, core::kPageExtension);
    if (!page.empty()) {
        GetQuildoc()->GetDbUtil()->CleanFiles(name, nullptr);
        if (project.NewScene(page.c_str(), m_openScene->GetOID()) && SaveScene(project)) {
            ActivatePlayerWindow();
            return true;
        }
    }
    // A page that stayed on the stage would belong to no scene, and could never be saved.
    if (project.GetActiveScene()) project.CloseScene();
    AfterProjectClosed();
    TError::ShowError(IDS_NEW_SCENE_FAILED);
    return false;
}

std::optional<CString> CProjectFrame::AskApplicationName() {
    CNewSceneDlg dialog(this, CNewSceneDlg::Mode::NewApplication);
    dialog.m_isTaken = IsApplicationNameIn(m_database);
    ++m_newApplicationCounter;
    MakeNewApplicationName(dialog.m_name);
    if (dialog.DoModal() == IDOK) return dialog.m_name;
    --m_newApplicationCounter;
    return std::nullopt;
}

void CProjectFrame::OnNewApplication() {
    if (!m_database) return;
    const auto undisturbed = GetProjTree()->Suspend();
    if (m_openApplication && !DoClose()) return;

    try {
        const std::optional<CString> name = AskApplicationName();
        if (!name) return;
        const CWaitCursor waiting;
        const DbUpdateScope update(/*callerHoldsBlock=*/false, /*noBusyCallback=*/true);
        if (!update) return BeepDatabaseBusy();
        AddApplication(m_database, *name);
    } catch (const ErrorInfo& error) {
        AfxMessageBox(error.FormatErrMsg(ErrorFormat::Detailed), MB_ICONERROR);
    }
}

bool CProjectFrame::ChooseOpeningScene(const SmartRef<DataInstance>& application, SmartRef<DataInstance>& scene) {
    CChooseSceneDlg dialog(this, application, IDS_SELECT_STARTING_SCENE);
    const bool chosen = dialog.DoModal() == IDOK;
    scene = dialog.GetChosenScene();
    return chosen;
}
