// Pasting scenes and applications: what may go where, and what the author is asked.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandScopes.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/QueryFiles.h"
#include "editor/appmanager/SceneSuspension.h"
#include "editor/appmanager/dialogs/NewSceneDlg.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/instances/OwnedObjects.h"
#include "editor/dbupdate/instances/SceneCopies.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/ole/OleDataObject.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

using Instance = SmartRef<DataInstance>;

// Null unless this process has copied a single instance, and still holds it.
Instance InstanceOnClipboard() {
    COleDataObject clipboard;
    if (!::IsClipboardFormatAvailable(QuillonObjectFormat) || !clipboard.AttachClipboard()) return nullptr;
    // The caller has to free the block it gets from GetGlobalData; the owner does so on each of
    // the returns below.
    const win::UniqueGlobal block(clipboard.GetGlobalData(QuillonObjectFormat));
    DragPayload payload{};
    // The order counts: the block is tested before it is read, and the payload is filled before
    // its fields are looked at. An itemCount of at least 1 is what makes items[0] valid below.
    if (!block || !ReadLivePayload(block.Get(), &payload) || payload.itemCount < 1 ||
        payload.objectKind != static_cast<int>(ObjectKind::DataInstance)) {
        return nullptr;
    }
    return ODBBaseClassPtr(payload.items[0].targetObject).As<DataInstance>();
}

}  // namespace

// Asks for the payload again instead of relying on OnUpdatePaste, since the clipboard may have
// changed in between. A missing payload, a cancelled question and a failed copy all end in the
// same message.
void CProjectFrame::OnPaste() {
    // Held until the method returns: MayRefreshTree refuses a suspended tree, so no periodic
    // refresh replaces the items while the dialogs are open.
    const auto undisturbed = GetProjTree()->Suspend();
    const Instance pasted = GetPastePayload();
    if (!pasted || !DoPaste(pasted)) AppMessageBox(IDS_NOTHING_PASTED);
}

void CProjectFrame::OnUpdatePaste(CCmdUI* ui) {
    // IsReady comes first, so the clipboard is not opened for a frame that is not ready.
    ui->Enable(IsReady() && GetPastePayload());
}

// Decides which source may go onto the selected target, for the menu item as well as for the
// command. Null means that the two do not fit, or that there is nothing to paste.
Instance CProjectFrame::GetPastePayload() const {
    const Instance pasted = InstanceOnClipboard();
    // A copy is made in the database of its source, so a Class Browser on another connection has nothing to offer.
    if (!pasted || !pasted->ValidOID() || pasted->GetObjectDatabase() != m_database) return nullptr;
    const Instance target = GetProjTree()->GetSelectedObject().As<DataInstance>();
    if (target == pasted) return nullptr;
    switch (ProjectItemKindOf(pasted)) {
        case ProjectItemKind::Scene:
            // A scene needs a target, and the open scene must not be replaced. The open
            // application is accepted, because PasteScene suspends it before it touches the
            // queries.
            return target && target != m_openScene ? pasted : nullptr;
        case ProjectItemKind::Application:
            // With nothing selected the kind is Other, which passes: DoPaste then makes a new
            // application.
            return ProjectItemKindOf(target) != ProjectItemKind::Scene && !IsOpen(target) ? pasted : nullptr;
        default:
            return nullptr;
    }
}

// The source and the target choose the way: a scene goes to PasteSceneOnto, an application with a
// target to PasteApplicationOnto, and an application without one becomes a new application under a
// name that is asked for. The copying calls are told that the block taken here is already held.
bool CProjectFrame::DoPaste(const Instance& pasted) {
    if (!pasted->ValidateOID()) return false;
    // When somebody else has blocked the thread, the paste runs under their block.
    const DbUpdateScope block(/*callerHoldsBlock=*/false, /*noBusyCallback=*/true);
    const Instance target = GetProjTree()->GetSelectedObject().As<DataInstance>();
    if (ProjectItemKindOf(pasted) == ProjectItemKind::Scene) return PasteSceneOnto(target, pasted);
    if (target) return PasteApplicationOnto(target, pasted);

    const std::optional<CString> name = AskApplicationName();
    if (!name) return false;
    const HiddenWaitDialog talking;
    return CopyApplication(pasted, *name, /*callerHoldsBlock=*/true).IsLive();
}

// Onto a scene, the copy takes that scene's place; onto an application, it is added as a new
// scene. The name has to be free in the receiving application either way.
bool CProjectFrame::PasteSceneOnto(const Instance& target, const Instance& scene) {
    const bool replaces = ProjectItemKindOf(target) == ProjectItemKind::Scene;
    // A target scene does not lead to its application by itself, so the tree is asked for the one
    // above the selected item.
    const Instance application = replaces ? GetProjTree()->GetItemApplication() : target;
    const std::optional<CString> name = ChooseFreeSceneName(application, scene->GetName());
    if (!name) return false;
    m_sceneToReselect = *name;

    const HiddenWaitDialog talking;
    const bool copied =
        replaces
            ? CopyInstanceData(GetProjTree(), scene, target, /*callerHoldsBlock=*/true, /*withContent=*/true, *name)
            : CopySceneToApplication(application, scene, *name, /*callerHoldsBlock=*/true).IsLive();
    // Queries follow only when the scene itself has arrived.
    if (copied) PasteScene(application, scene);
    return copied;
}

// No merges the source's scenes into the target, Yes replaces the target under a name that is
// asked for, and Cancel changes nothing.
bool CProjectFrame::PasteApplicationOnto(const Instance& target, const Instance& source) {
    const int answer = ConfirmPasteApplication(IDS_CONFIRM_REPLACE_OR_MERGE, target->GetName(), source->GetName());
    if (answer == IDCANCEL) return false;
    const HiddenWaitDialog talking;
    if (answer == IDNO) return PasteApplication(source, target);
    const std::optional<CString> name = AskApplicationName();
    // A cancelled name stops the replacement before the target is touched.
    return name &&
           CopyInstanceData(GetProjTree(), source, target, /*callerHoldsBlock=*/true, /*withContent=*/true, *name);
}

// Returns the name as it is if the application has no scene called so. Otherwise it asks until the
// answer is free, or returns nullopt when the author cancels.
std::optional<CString> CProjectFrame::ChooseFreeSceneName(const Instance& application, const char* name) {
    const CDbUtil& dbUtil = *GetQuildoc()->GetDbUtil();
    if (!dbUtil.ChkForDupScnName(application, name)) return name;
    CNewSceneDlg dialog(this, CNewSceneDlg::Mode::PastedScene);
    dialog.m_subject = name;
    CString proposal;
    // Counted up for the proposal and given back on Cancel: a counter of 4 is 5 while the dialog
    // is open, and 4 again if it is cancelled.
    ++m_newSceneCounter;
    MakeNewSceneName(application, proposal);
    do {
        // Each round starts from the proposal again, so a name just found to be taken is not
        // offered back.
        dialog.m_name = proposal;
        if (dialog.DoModal() != IDOK) {
            --m_newSceneCounter;
            return std::nullopt;
        }
    } while (dbUtil.ChkForDupScnName(application, dialog.m_name));
    return dialog.m_name;
}

bool CProjectFrame::PasteScene(const Instance& application, const Instance& scene) {
    // The open application has its queries in memory, and its next save would store those over the new ones.
    const SceneSuspension suspension(*this);
    if (suspension) CopySceneQueries(scene, application);
    return static_cast<bool>(suspension);
}

// Merges the source's scenes into the target one at a time. A scene whose name question is
// cancelled is passed over without counting as a failure; a failed copy makes the result false,
// but the loop goes on.
bool CProjectFrame::PasteApplication(const Instance& source, const Instance& target) {
    bool copiedAny = false;
    bool copiedAll = true;
    for (const Instance& scene : InstancesIn(OpenCollection(*source, kScenesProperty))) {
        const std::optional<CString> name = ChooseFreeSceneName(target, scene->GetName());
        if (!name) continue;
        const bool copied = CopySceneToApplication(target, scene, *name, /*callerHoldsBlock=*/true).IsLive();
        copiedAny |= copied;
        copiedAll &= copied;
    }
    // MergeQueries is tested before copiedAll, so that scenes that did arrive get their queries
    // even if another failed. With one scene copied and one failed, the queries are merged and the
    // result is false. With all of them cancelled, nothing is merged and the result is true.
    return (!copiedAny || MergeQueries(source, target)) && copiedAll;
}
