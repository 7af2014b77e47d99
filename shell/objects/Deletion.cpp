/*
 * Deletes objects through DeleteObject, which takes each one out of the undo stack and the
 * selection before removing it. For a selection, DisposeOfMembers first deals with the members of
 * group objects, and the delete hook can stop everything by answering other than zero.
 */
#include "shell/objects/Deletion.h"

#include <ranges>

#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/stage/Selection.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

// Deletes a group object's members or hands them to the page. True when members live on.
bool DisposeOfMembers(KFObject& object) {
    const KFGroup* group = object.AssociatedGroup();
    if (!group) return false;
    // A copy, so that the loops do not walk a list which their own deletions and moves may change.
    const std::vector<KFObject*> members = group->Members();
    if (object.HasState(object_state::kDeletesMembers)) {
        for (KFObject* member : std::views::reverse(members)) shell::DeleteObject(member, /*allowBackground=*/false);
        return false;
    }
    // Members are handed over only when the group object has exactly one parent group. With two
    // parents they are not added to the current group, but the answer is still true.
    if (object.ParentGroups().size() == 1) {
        for (KFObject* member : members) CurrentGroup()->AddObjectToGroup(member);
    }
    return !members.empty();
}

void DeleteSelectedObjects() {
    bool membersMoved = false;
    for (KFObject* object : SelectedObjects()) {
        // It may have gone with its group.
        if (!IsSelected(object)) continue;
        // Comes before the group object is deleted, because the members are found through it.
        membersMoved |= DisposeOfMembers(*object);
        shell::DeleteObject(object, /*allowBackground=*/false);
    }
    if (membersMoved) App().m_pObjectList->Fill();
}

}  // namespace

int DeleteSelection() {
    if (const DeleteHook hook = App().m_deleteHook) {
        if (const int refusal = hook()) return refusal;
    }
    if (RequireSelection()) DeleteSelectedObjects();
    SelectNone(/*notify=*/true);
    RedrawStage();
    return 0;
}

bool DeleteObject(KFObject* object, bool allowBackground) {
    if (IsBackground(*object) && !allowBackground) {
        ShowMessage(
            "Background objects can not be deleted. To change the way the background looks,\n"
            "right drag a new image property onto the scene, and choose Background for widget type.");
        return false;
    }
    KFScrnmgr* screen = Screen();
    if (!screen) return false;

    // Pending edits are committed while the object is still there.
    CommitBehaviorEdits();
    screen->NotifyObjectChange(object, ObjectChange::AboutToBeDeleted);
    // The undo stack and the selection let go of the object before Remove, so neither keeps a
    // pointer to it.
    App().m_uStack->RemoveObject(object);
    ForgetSelectedObject(object);
    object->Remove();
    MarkPageDirty();
    // Without a record it never joined the page, as after a cancelled paste.
    if (RecordOf(object)) {
        NotifySelectionChanged();
        screen->RemoveObjectFromList(object);
    }
    return true;
}

// Passes allowBackground because DeleteObject would otherwise refuse with a message.
// CreateObjectFromPlugin uses this to make room for a new background.
void DeleteBackgroundObject(KFGroup& group) {
    for (KFObject* object : group.Members()) {
        if (IsBackground(*object)) shell::DeleteObject(object, /*allowBackground=*/true);
    }
}

}  // namespace shell
