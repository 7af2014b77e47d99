// The inspector window's commands, among them closing and Update Now.
#include "editor/appmanager/dialogs/AboutDlg.h"
#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/inspector/CategoryHelp.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/OpenInspector.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/app/Document.h"
#include "platform/database/Database.h"

namespace {

Readiness ReadinessOf(DataInstance& instance) {
    const DBThreadHold hold;
    return instance.ReadyToGo();
}

// The caller must rule out None, as OnUpdateNow does: whatever is neither Add nor Update is taken
// for Replace.
bool Store(PendingCommit pending, const ODBBaseClassPtr& instance, const ODBBaseClassPtr& replaced) {
    if (pending == PendingCommit::Add) return AddDataInstance(instance);
    if (pending == PendingCommit::Update) return UpdateDataInstance(instance);
    return ReplaceDataInstanceRecord(replaced, instance);
}

}  // namespace

void VAROObjW::OnClose() {
    const CallScope keepAlive(*this);
    // Answering No still leads on to CommitEditor, which can keep the window in its turn. The
    // window may be destroyed while a message box is up, so its handle is checked before the
    // document is used.
    if (!ConfirmPendingCommit() || !CommitEditor() || !m_hWnd) return;
    GetActiveDocument()->OnCloseDocument();
}

// False when the window is to stay.
bool VAROObjW::ConfirmPendingCommit() {
    if (m_pendingCommit == PendingCommit::None || !m_inspected) return true;
    const bool isInstance = m_inspected.Kind() == ObjectKind::DataInstance;
    const int answer = AppMessageBox(isInstance ? IDS_CONFIRM_COMMIT_INSTANCE : IDS_CONFIRM_COMMIT_CLASS,
                                     MB_YESNOCANCEL, nullptr, nullptr, this);
    // No lets the window go with the object unstored; any result other than Yes or No keeps it.
    if (answer != IDYES) return answer == IDNO;
    OnUpdateNow();
    // OnUpdateNow returns nothing, so success is read from the member, which becomes None when the
    // store has succeeded.
    return m_pendingCommit == PendingCommit::None;
}

void VAROObjW::OnUpdateNow() {
    const CallScope keepAlive(*this);
    // What is typed in the right pane has to reach the instance before its readiness is judged.
    CommitEditor();
    if (m_mode == WindowMode::PendingInstance && m_pendingCommit != PendingCommit::None) StorePendingInstance();
}

void VAROObjW::StorePendingInstance() {
    const auto instance = m_inspected.As<DataInstance>();
    const Readiness readiness = instance ? ReadinessOf(*instance) : Readiness::Unusable;
    if (readiness == Readiness::Incomplete) {
        AppMessageBox(IDS_INSTANCE_NOT_READY, MB_OK, nullptr, nullptr, this);
    } else if (readiness == Readiness::Storable && Store(m_pendingCommit, instance, m_replacedInstance)) {
        m_pendingCommit = PendingCommit::None;
    }
}

void VAROObjW::OnPrint(UINT command) {
    BasePropTree* tree = GetMainTree();
    if (!tree) return;
    if (command == ID_PRINT_CLASS_DEFINITION) {
        tree->PrintClassDefinition();
    } else {
        tree->PrintWindow();
    }
    EnableWindow();
    SetActiveWindow();
}

void VAROObjW::OnInherited(UINT command) {
    const bool show = command == ID_SHOW_INHERITED;
    // The comparison comes first, so choosing the state already in force commits nothing. If the
    // editor refuses, the flag and the tree stay as they were.
    BasePropTree* tree = show != m_showInherited && CommitEditor() ? GetMainTree() : nullptr;
    if (!tree) return;
    m_showInherited = show;
    const HTREEITEM caret = tree->GetSelectedItem();
    // The text is taken before the fetch mode changes, because an item handle does not outlive a
    // refill.
    tree->SetCaretText(caret ? tree->GetTreeCtrl().GetItemText(caret) : CString());
    tree->SetFetchMode(show ? FetchMode::AllProperties : FetchMode::OwnProperties);
    tree->SaveRestoreSelection(/*remember=*/false, ThreadLevel::InOrder);
}

void VAROObjW::OnDuplicateWindow() {
    // Without ids and with nothing pending the copy is in Class or Instance mode, even if this
    // window shows scene items, and it asks nothing about a commit when it closes.
    OpenPropertyInspector(GetShownObject(), /*newWindow=*/true, m_connectionId, nullptr, /*sceneItems=*/false,
                          PendingCommit::None, nullptr);
}

void VAROObjW::OnAbout() {
    CAboutDlg().DoModal();
}

void VAROObjW::OnHelpOnHelp() {
    EditorApp().ShowHelp(HELP_HELPONHELP);
}

BOOL VAROObjW::OnHelpInfo(HELPINFO* info) {
    if (info->iContextType != HELPINFO_MENUITEM) {
        EditorApp().ShowHelp(HELP_CONTEXTPOPUP, InspectorHelpContext(GetMainTree(), info->iCtrlId));
    }
    return CVAROFrame::OnHelpInfo(info);
}

void VAROObjW::OnUpdateCommand(CCmdUI* ui) {
    // While views are being replaced GetShownObject is not called, and the commands that depend on
    // an object are off.
    const bool hasObject = !m_replacingViews && GetShownObject();
    switch (ui->m_nID) {
        case ID_UPDATE_NOW:
            // Stays on with nothing pending, since the command also commits the open editor.
            return ui->Enable(!m_replacingViews && m_mode != WindowMode::PendingClass);
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
            return ui->Enable(hasObject || (m_noSingleObject && !m_replacingViews));
        case ID_PRINT_CLASS_DEFINITION:
            return ui->Enable(hasObject && m_mode == WindowMode::Class);
        case ID_HIDE_INHERITED:
        case ID_SHOW_INHERITED: {
            // With m_showInherited true, ID_SHOW_INHERITED gives true == true and is checked and
            // disabled; ID_HIDE_INHERITED gives true == false and can be chosen if there is an
            // object.
            const bool inForce = m_showInherited == (ui->m_nID == ID_SHOW_INHERITED);
            ui->SetCheck(inForce);
            return ui->Enable(hasObject && !inForce);
        }
        case ID_THUMBTACK:
            ui->SetCheck(m_thumbtack);
            return ui->Enable(m_sceneItemsWindow);
        default:
            return ui->Enable(hasObject);
    }
}
