// Delivering an application: as a distribution executable, or as a page on the web.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/Notepad.h"
#include "editor/appmanager/SceneSuspension.h"
#include "editor/appmanager/distribution/DistExeDlg.h"
#include "editor/appmanager/distribution/DistributionWriter.h"
#include "editor/appmanager/publishing/PublishWebDlg.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/dialogs/DbWaitDialog.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Paths.h"

namespace {

// Empty when the connection cannot be written.
win::Bytes SerializedConnection(unsigned id) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    if (!GetQuildoc()->GetConnectionManager()->SerializeConnection(id, archive)) return {};
    archive.Close();
    return file.Detach();
}

}  // namespace

// False when the author cancelled or the compilation failed.
bool CProjectFrame::OfferToCompile(const SmartRef<DataInstance>& application) {
    const int answer = MessageBox(LoadText(IDS_CONFIRM_COMPILE), LoadText(IDS_WARNING_CAPTION), MB_YESNOCANCEL);
    if (answer != IDYES) return answer == IDNO;
    if (CompileAppScenes(application)) return true;
    AfxMessageBox(IDS_COMPILE_APPLICATION_FAILED);
    return false;
}

void CProjectFrame::OnCreateDistributionExe() {
    const DBThreadHold hold;
    SmartRef<DataInstance> scene, application;
    GetSelectedAppAndScene(scene, &application, /*chooseOpeningScene=*/true);
    if (!application || !scene) {
        AfxMessageBox(IDS_NO_OPENING_SCENE);
        return;
    }
    const CString applicationName = application->GetName();
    const CString sceneId = scene->GetOID();
    if (!OfferToCompile(application)) return;

    const std::string programPath = win::ModulePath(::GetModuleHandle(LoadText(IDS_AUTHORING_PROGRAM)));
    CDistExeDlg dialog(this, DefaultExecutablePath(programPath, applicationName.Str()));
    if (dialog.DoModal() != IDOK) return;
    if (WriteDistributionExe(win::ThisModule(), dialog.GetExecutablePath().Str(), dialog.GetIconPath(), sceneId.Str(),
                             SerializedConnection(dialog.GetConnectionId()))) {
        MessageBox(LoadText(IDS_EXE_DONE), LoadText(IDS_EXE_CAPTION), MB_ICONINFORMATION);
    }
}

void CProjectFrame::OnPublishWeb() {
    const CWaitCursor waiting;
    if (PublishSelection()) MessageBox(LoadText(IDS_PUBLISH_DONE), LoadText(IDS_PUBLISH_CAPTION), MB_ICONINFORMATION);
}

bool CProjectFrame::PublishSelection() {
    const DBThreadHold hold;
    const SceneSuspension suspension(*this);
    if (!suspension) return false;
    SmartRef<DataInstance> scene, application;
    GetSelectedAppAndScene(scene, &application, /*chooseOpeningScene=*/true);
    if (!OfferToCompile(application)) return false;
    if (!application || !scene) {
        AfxMessageBox(IDS_NOT_AN_APPLICATION_OR_SCENE);
        return false;
    }

    DbWaitDialog talking;
    const CString applicationId = application->GetOID();
    const CString sceneId = scene->GetOID();
    CPublishWebDlg dialog(this, scene->GetName());
    if (dialog.DoModal() != IDOK || sceneId.IsEmpty()) return false;
    const std::string page = GetQuildoc()->GetDbUtil()->PublishScene(
        m_database, applicationId, sceneId, dialog.GetHtmlPath(), dialog.GetConnectionFilePath(), dialog.GetServer(),
        dialog.GetConnectionId());
    if (!page.empty()) return true;
    talking.Hide();
    AfxMessageBox(IDS_PUBLISH_FAILED);
    return false;
}

// By the project's name, under which the page was fetched: the application may have been renamed since.
void CProjectFrame::OnEditApplicationHtml() {
    const CProject* project = GetQuildoc()->GetActiveProject();
    if (!project) return;
    const std::string page = CacheFileOf(project->GetProjectName().c_str(), LoadText(IDS_APPLICATION_PAGE_EXTENSION));
    if (!page.empty()) StartNotepad(LoadText(IDS_PAGE_EDITOR).Str(), page);
}
