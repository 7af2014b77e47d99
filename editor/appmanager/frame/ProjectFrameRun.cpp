// Running, debugging and compiling scenes.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/SceneDataView.h"
#include "editor/appmanager/SceneSuspension.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/dialogs/DbWaitDialog.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// The scene, or without one the whole application.
bool Compile(const SmartRef<ObjectDatabase>& database, const SmartRef<DataInstance>& application,
             const SmartRef<DataInstance>& scene) {
    // For a selected scene the caller passes its application too, and the scene then takes
    // precedence.
    if (!scene && !application) return false;
    const DbWaitDialog talking;
    CDbUtil& dbUtil = *GetQuildoc()->GetDbUtil();
    // CompileScene's result counts as a failure when it is empty, while CompileApplication answers
    // with a bool.
    return scene ? !dbUtil.CompileScene(database, scene->GetOID()).empty()
                 : dbUtil.CompileApplication(database, application->GetOID());
}

}  // namespace

// One command for both directions: it stops a running scene and runs a stopped one. The state is
// read once at the start, and the controls are enabled when the scene is about to stop and
// disabled when it is about to run.
void CProjectFrame::OnRunScene() {
    CProject* project = GetQuildoc()->GetActiveProject();
    if (!project || !project->GetActiveScene()) return;
    const bool running = IsSceneRunning();
    GetSceneDataView()->EnableControls(running);
    if (!running) return project->RunScene();
    project->StopScene();
    ActivatePlayerWindow();
}

void CProjectFrame::OnUpdateRunScene(CCmdUI* ui) {
    ui->Enable(IsSceneOpen());
    ui->SetText(LoadText(IsSceneRunning() ? IDS_MENU_STOP : IDS_MENU_RUN));
}

void CProjectFrame::OnDebugScene() {
    // The handle is kept for OnUpdateDebugScene, which disables the command as long as that window
    // exists.
    if (CScene* scene = GetQuildoc()->GetActiveScene()) m_debugWindow = scene->DebugScene();
}

void CProjectFrame::OnUpdateDebugScene(CCmdUI* ui) {
    ui->Enable(IsSceneOpen() && !::IsWindow(m_debugWindow));
}

void CProjectFrame::OnCompile() {
    const CWaitCursor waiting;
    SmartRef<DataInstance> scene, application;
    // The selection is read before the suspension, while the tree still shows what the author
    // chose.
    GetSelectedAppAndScene(scene, &application, /*chooseOpeningScene=*/false);
    SceneSuspension suspension(*this);
    // No message here: the command simply ends, and nothing has been compiled.
    if (!suspension) return;
    const bool compiled = Compile(m_database, application, scene);
    // Called before the result is shown, so the scene does not wait for the author to dismiss the
    // message box.
    suspension.Resume();
    if (compiled) {
        MessageBox(LoadText(IDS_COMPILE_DONE), LoadText(IDS_COMPILE_CAPTION), MB_ICONINFORMATION);
    } else {
        AfxMessageBox(IDS_NOT_AN_APPLICATION_OR_SCENE);
    }
}

void CProjectFrame::OnUpdateCompile(CCmdUI* ui) {
    // Decides whether the command is enabled; the lines below choose only its text.
    OnUpdateIfScenesSelected(ui);
    const bool isScene = GetSelectedItemKind() == ProjectItemKind::Scene;
    ui->SetText(LoadText(isScene ? IDS_MENU_COMPILE_SCENE : IDS_MENU_COMPILE_APPLICATION));
}

void CProjectFrame::OnUpdateCompileWeb(CCmdUI* ui) {
    ui->Enable(IsReady() && GetSelectedItemKind() == ProjectItemKind::Scene);
}
