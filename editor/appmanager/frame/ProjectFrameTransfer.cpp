// Moving applications to another database: import, export and the preparation for an unload.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandScopes.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/Notepad.h"
#include "editor/appmanager/SceneSuspension.h"
#include "editor/appmanager/dialogs/FolderDialog.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/transfer/MoveApplication.h"
#include "platform/win/MessageBoxes.h"

namespace {

std::vector<SmartRef<DataInstance>> ApplicationsOf(ObjectDatabase& database) {
    const auto cls = database.GetClassData(schema::kLibraryFamily, schema::kApplicationClass);
    const auto instances = cls ? cls->GetApplicationInstances() : nullptr;
    std::vector<SmartRef<DataInstance>> applications;
    if (!instances) return applications;
    for (const auto& application : instances) applications.push_back(application);
    return applications;
}

void Export(const SmartRef<ObjectDatabase>& database, const CString& name, const char* folder) {
    if (!IsUsableAsFileName(name.Str())) return;
    const UserTransaction transaction(database);
    // The mover takes the first application of that name, so that is the one to prepare.
    const auto applications = ApplicationsOf(*database);
    const auto first = std::ranges::find_if(applications, [&](const auto& each) { return name == NameOf(each); });
    if (first != applications.end() &&
        GetQuildoc()->GetDbUtil()->PrepareToExportApplication(database, *first, folder)) {
        CMoveApplication().OnExportApp(database, name, folder);
    }
}

}  // namespace

void CProjectFrame::OnImportApplication() {
    if (!IsConnected()) return;
    const std::string report = ImportApplication();
    if (!report.empty() && MessageBox(LoadText(IDS_CONFIRM_VIEW_IMPORT_REPORT), LoadText(IDS_IMPORT_WARNING_CAPTION),
                                      MB_ICONQUESTION | MB_YESNO) == IDYES) {
        StartNotepad("NotePad.exe", report);
    }
}

// Gives the path of the list of scene items that need the author's attention, or nothing.
std::string CProjectFrame::ImportApplication() {
    const DBThreadHold hold;
    CFolderDialog dialog(IDS_IMPORT_TITLE);
    if (dialog.DoModal() != IDOK) return {};
    const CString name = NameOf(GetProjTree()->GetSelectedObject());
    const bool named = GetSelectedItemKind() == ProjectItemKind::Application && IsUsableAsFileName(name.Str());

    const CWaitCursor waiting;
    UserTransaction transaction(m_database);
    const std::string report =
        CMoveApplication().OnImportApp(m_database, dialog.GetFolder(), named ? name.GetString() : nullptr);
    return Reported(transaction.Commit(), m_database) ? report : std::string();
}

void CProjectFrame::OnExportApplication() {
    const DBThreadHold hold;
    if (!IsConnected() || GetSelectedItemKind() != ProjectItemKind::Application) return;
    const CString name = NameOf(GetProjTree()->GetSelectedObject());
    CFolderDialog dialog(IDS_EXPORT_TITLE, name);
    if (dialog.DoModal() != IDOK) return;

    const CWaitCursor waiting;
    const auto undisturbed = GetProjTree()->Suspend();
    const SceneSuspension suspension(*this);
    if (suspension) Export(m_database, name, dialog.GetFolder());
}

void CProjectFrame::OnUpdateExportApplication(CCmdUI* ui) {
    ui->Enable(IsReady() && GetSelectedItemKind() == ProjectItemKind::Application);
}

void CProjectFrame::OnPrepareToUnload() {
    if (PrepareApplicationsToUnload() &&
        win::TaskModalMessageBox(LoadText(IDS_CONFIRM_EXIT_AFTER_UNLOAD), LoadText(IDS_CONFIRM_EXIT_CAPTION),
                                 MB_ICONWARNING | MB_OKCANCEL) == IDOK) {
        SendMessage(WM_CLOSE);
    }
}

// False also when there is no application. Those before a failure stay prepared.
bool CProjectFrame::PrepareApplicationsToUnload() {
    const CWaitCursor waiting;
    const auto undisturbed = GetProjTree()->Suspend();
    const SceneSuspension suspension(*this);
    if (!suspension) return false;

    const DBThreadHold hold;
    UserTransaction transaction(m_database);
    const HiddenWaitDialog talking;
    const auto applications = ApplicationsOf(*m_database);
    const bool prepared = std::ranges::all_of(applications, [this](const SmartRef<DataInstance>& application) {
        SelectItemByName(NameOf(application));
        return GetQuildoc()->GetDbUtil()->PrepareToMoveApplication(m_database, application);
    });
    return Reported(transaction.Commit(), m_database) && prepared && !applications.empty();
}
