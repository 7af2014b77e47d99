/*
 * Turns the selected objects into snapshots on the app's clipboard list, and on paste has the
 * object plug-ins build new objects from them. Pasting leaves the list as it is, so the same
 * snapshots can be pasted again. m_bClipboardFull follows the list: CopySelection sets it after
 * filling, and FreeClipboard clears it and destroys the snapshots.
 */
#include "shell/objects/Clipboard.h"

#include <string>

#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/objects/Deletion.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/ObjectNames.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

// All that is needed to make the object again, also when it and its page are gone.
struct CObjectSnapshot : RWCollectable {
    explicit CObjectSnapshot(const KFObject& object)
        : type(object.Type()),
          contentId(object.GetInteger(prop::kContentId)),
          creationData(object.SaveCreationData()),
          state(object.SaveState()),
          behaviors(object.SaveBehaviors()) {}

    uint16_t type;
    int64_t contentId;
    SavedBlock creationData;
    SavedBlock state;
    SavedBehaviors behaviors;
};

// Null when the plug-in cannot, or the author does not want to.
KFObject* RecreateObject(const CObjectSnapshot& snapshot) {
    CDTApp& app = App();
    plugin::CreationRecord record;
    record.savedBlock = snapshot.creationData.Handle();
    record.savedSize = snapshot.creationData.Size();
    record.stage = app.m_hStageWnd;
    // The record carries the saved block but no name or id, so both are set further down.
    KFObject* object = AskPluginToCreate(snapshot.type, record).object;
    if (!object) return nullptr;
    object->RestoreState(snapshot.state.Handle(), snapshot.state.Size(), app.m_hStageWnd);

    // This may raise m_nextObjectId past ids in use, so it has to run before the id is written to
    // the object.
    std::string name = MakeUniqueName(object->Name(), app.m_nextObjectId, nullptr);
    if (!ConfirmObjectName(name)) {
        // The object was made before the name was asked for, so a cancelled name has to delete it
        // again.
        shell::DeleteObject(object, /*allowBackground=*/false);
        return nullptr;
    }
    object->SetInteger(prop::kObjectId, app.m_nextObjectId);
    object->SetText(prop::kName, name);
    CenterOnCanvas(*object);
    object->SetInteger(prop::kContentId, snapshot.contentId);
    const SavedBehaviors& behaviors = snapshot.behaviors;
    object->RestoreBehaviors(behaviors.block.Handle(), behaviors.block.Size(), behaviors.count);
    Screen()->AddObjectToList(object);
    return object;
}

}  // namespace

bool CopySelection() {
    if (!RequireSelection()) return false;
    // Comes after the selection check, so a refused copy keeps the earlier contents.
    FreeClipboard();
    CDTApp& app = App();
    for (const KFObject* object : SelectedObjects()) {
        if (!IsBackground(*object)) app.m_clipboard.append(new CObjectSnapshot(*object));
    }
    app.m_bClipboardFull = !app.m_clipboard.isEmpty();
    return true;
}

bool PasteClipboard() {
    const CDTApp& app = App();
    if (!app.m_bClipboardFull) {
        ShowMessage("Nothing to paste.");
        return false;
    }
    SelectNone(/*notify=*/true);
    for (const RWCollectable* snapshot : app.m_clipboard) {
        KFObject* object = RecreateObject(*static_cast<const CObjectSnapshot*>(snapshot));
        // One object that fails or is cancelled does not stop the others.
        if (!object) continue;
        CurrentGroup()->AddObjectToGroup(object);
        if (app.m_clipboard.entries() == 1) {
            shell::SelectObject(object, /*select=*/true);
        } else {
            // The selection was emptied above, so toggling adds each new object to those pasted
            // before it.
            ToggleSelection(object, /*notify=*/true);
        }
    }
    RedrawStage();
    return true;
}

void FreeClipboard() {
    App().m_bClipboardFull = false;
    App().m_clipboard.clearAndDestroy();
}

}  // namespace shell
