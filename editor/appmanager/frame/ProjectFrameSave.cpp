// Saving the open scene and its application: first into the cache, and from there into the database.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/SceneDataView.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/database/Database.h"
#include "platform/playercore/Project.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"
#include "platform/playercore/store/CacheFiles.h"

// Tells the caller whether it may go on closing. True if there is nothing to save, if the author
// answers No, or if the answer is Yes and OnFileSave succeeds. Cancel and a failed save both give
// false, on which CloseCurrent and CloseProject leave the scene open.
bool CProjectFrame::PromptSaveChanges(bool offerCancel) {
    const CProject* project = GetQuildoc()->GetActiveProject();
    const CScene* scene = GetQuildoc()->GetActiveScene();
    if (!scene || !(project->IsProjectDirty() || scene->IsSceneDirty())) return true;
    const int answer = MessageBox(LoadText(IDS_CONFIRM_SAVE_CHANGES), LoadText(IDS_MESSAGE_CAPTION),
                                  MB_ICONQUESTION | (offerCancel ? MB_YESNOCANCEL : MB_YESNO));
    return answer == IDYES ? OnFileSave() : answer == IDNO;
}

// Saves the open scene with its application and returns whether all of it succeeded. An exception
// from SaveProject is reported here and counts as a failed save, so callers see only the result.
bool CProjectFrame::OnFileSave() {
    ModuleStateGuard moduleState;
    const DBThreadHold hold;
    CProject* project = GetQuildoc()->GetActiveProject();
    if (GetQuildoc()->GetVaroCache().empty() || !m_openScene || !project) return false;

    const CWaitCursor waiting;
    bool saved = false;
    try {
        saved = SaveProject(*project);
    } catch (const ErrorInfo& error) {
        TError::ShowError(IDS_REPORT_WITH_ERROR_FORMAT, "OnFileSave", error.FormatErrMsg(ErrorFormat::Detailed),
                          LoadText(IDS_SAVE_SCENE_FAILED));
    }
    // The steps that did succeed have cleared their marks, and the next close has to ask again.
    if (CScene* scene = project->GetActiveScene(); scene && !saved) scene->SetSceneDirtyFlag(true);
    ActivatePlayerWindow();
    return saved;
}

// Stores the application first, then the scene, in one logical transaction. End is reached only
// when each step has succeeded; the earlier returns leave without it.
bool CProjectFrame::SaveProject(CProject& project) {
    // Asked before the transaction starts, so that it is not kept open while the message box waits
    // for an answer.
    if (!MayOverwriteStoredScene()) return false;
    CDbUtil& dbUtil = *GetQuildoc()->GetDbUtil();
    LogicalTransaction transaction(*m_database);
    if (!project.SaveAppFiles() || !dbUtil.SaveApplicationToDB(m_database, m_openApplication->GetOID())) {
        TError::ShowError(IDS_SAVE_SCENE_FAILED);
        return false;
    }
    // Cleared before the scene is stored. If SaveScene then fails, OnFileSave marks the scene as
    // changed, and either mark is enough for PromptSaveChanges to ask.
    project.SetProjectDirtyFlag(false);
    if (!SaveScene(project)) return false;
    dbUtil.DeleteMaps(m_database, m_openScene->GetOID());
    return ThrowIfFailed(transaction.End());
}

bool CProjectFrame::SaveScene(CProject& project) {
    constexpr char kOriginator[] = "SaveScene";
    if (GetQuildoc()->GetVaroCache().empty()) {
        TError(kOriginator, IDS_NO_CACHE_FOLDER).Report(IDS_REPORT_FORMAT);
        return false;
    }
    bool saved = false;
    // A return inside the lambda leaves only the lambda, so saved records whether its last line
    // was reached.
    const bool completed = ReportingErrors(kOriginator, IDS_STORE_SCENE_FAILED, [&] {
        CScene* scene = project.GetActiveScene();
        const std::string page = scene ? CacheFileOf(scene->GetSceneName().c_str(), core::kPageExtension) : "";
        // The conditions do the work in this order: the page is written into the cache, and only
        // then stored in the database. The first one that fails skips the rest, and the scene
        // keeps its dirty mark.
        if (page.empty() || !project.SaveScene(page.c_str()) || !m_openScene ||
            !GetQuildoc()->GetDbUtil()->SaveSceneToDB(m_database, m_openScene->GetOID())) {
            return;
        }
        scene->SaveScnCnt(m_openScene);
        GetSceneDataView()->SaveDescription();
        scene->SetSceneDirtyFlag(false);
        // Read again after storing, or the next save would take this one for somebody else's
        // change and ask about it.
        m_storedScene = core::ReadSceneAsStored(m_openScene);
        saved = true;
    });
    // An exception has already been reported by ReportingErrors, which then returns false; this
    // message is for a step that failed without throwing.
    if (completed && !saved) TError(kOriginator, IDS_SAVE_SCENE_FAILED).Report(IDS_REPORT_FORMAT);
    return saved;
}

// True without a question while the database still holds what was read at the opening or after the
// last save. Otherwise the author decides, and No is the default button, so that pressing Enter
// overwrites nothing.
bool CProjectFrame::MayOverwriteStoredScene() {
    if (!m_openScene || core::ReadSceneAsStored(m_openScene) == m_storedScene) return true;
    CString question;
    question.Format(LoadText(IDS_CONFIRM_OVERWRITE_SCENE).GetString(), m_openScene->GetName());
    return MessageBox(question, LoadText(IDS_MESSAGE_CAPTION), MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDYES;
}
