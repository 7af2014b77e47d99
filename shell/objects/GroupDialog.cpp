/*
 * Lets the author pick a group by name and moves the selected objects into it or out of it.
 * IsOffered decides which groups the list shows for the current selection, and MoveSelection then
 * tries the objects one by one. AddToGroup still checks what the list does not filter out, such as
 * nesting depth, so some objects may move while others stay. The object list and the stage are
 * refreshed only when something changed.
 */
#include "shell/objects/GroupDialog.h"

#include <algorithm>
#include <string>

#include "shell/ShellResource.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/app/Messages.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/PageObjects.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

bool IsGroupObject(const KFObject* object) {
    return object->HasState(object_state::kGroupObject);
}

bool IsMember(const KFGroup& group, const KFObject& object) {
    return group.IsObjectInGroup(&object, object.IsGraphical());
}

// An object can be clipped by one group and stick to one group, but not to two.
bool WouldBindTwice(const KFObject& groupObject, const KFObject* object) {
    if (IsInternal(*object)) return false;
    return (groupObject.HasState(object_state::kClipping) && Screen()->IsObjectInClippingGroup(object)) ||
           (groupObject.HasState(object_state::kSticky) && Screen()->IsObjectInStickyGroup(object));
}

// Without a selection nothing is offered, nor is a selected group offered to itself. Remove needs
// a single selected object that is a member. Add leaves out groups that already hold the single
// selection, and groups that would bind a selected object twice.
bool IsOffered(KFObject& candidate, GroupDialogMode mode) {
    const KFGroup* group = candidate.AssociatedGroup();
    const KFObject* single = GetSingleSelection();
    if (!group || &candidate == single || GetSelectionCount() == 0) return false;
    if (mode == GroupDialogMode::Remove) return single && IsMember(*group, *single);
    if (single && IsMember(*group, *single)) return false;
    return std::ranges::none_of(SelectedObjects(),
                                [&](const KFObject* object) { return WouldBindTwice(candidate, object); });
}

bool IsNestedGroup(const KFGroup& group) {
    const KFObject* groupObject = group.GroupObject();
    // Only parents that have a group object count as nesting, so a parent group without one does
    // not.
    return groupObject && std::ranges::any_of(groupObject->ParentGroups(), &KFGroup::GroupObject);
}

// Tells the author when it refuses.
bool NestingTooDeep(const KFGroup& target, KFObject& object) {
    const KFGroup* own = object.AssociatedGroup();
    // A plain object has no group of its own and passes at once. A group of plain objects may
    // enter a target that is not nested, which gives two levels. A third would arise if the object
    // already holds a group or the target already sits in one, so either case is refused.
    if (!own || (std::ranges::none_of(own->Members(), IsGroupObject) && !IsNestedGroup(target))) return false;
    ShowMessage("Group nesting level limited to two.");
    return true;
}

bool AddToGroup(KFGroup& target, KFObject& object) {
    if (&object == target.GroupObject() || IsInternal(object) || NestingTooDeep(target, object)) return false;
    target.AddObjectToGroup(&object);
    // Leaves the current group only after joining the target, so the object is never without a
    // group.
    CurrentGroup()->RemoveObjectFromGroup(&object);
    return true;
}

bool RemoveFromGroup(KFGroup& target, KFObject& object) {
    target.RemoveObjectFromGroup(&object);
    // Only an object left with no group goes back to the current one; an object that is still in
    // another group stays there.
    if (object.ParentGroups().empty()) CurrentGroup()->AddObjectToGroup(&object);
    return true;
}

void MoveSelection(KFGroup& target, GroupDialogMode mode) {
    // In the page's order, which the group then keeps.
    std::vector<KFObject*> objects = AllObjects();
    std::erase_if(objects, [](const KFObject* object) { return !IsSelected(object); });
    // Must follow the filter above, since IsSelected finds nothing once the selection is cleared.
    SelectNone(/*notify=*/true);

    const auto move = mode == GroupDialogMode::Add ? AddToGroup : RemoveFromGroup;
    bool changed = false;
    // The |= does not short-circuit, so each object is tried even after one has moved.
    for (KFObject* object : objects) changed |= move(target, *object);
    if (!changed) return;
    App().m_pObjectList->Fill();
    MarkPageDirty();
    RedrawStage();
}

class GroupDialog : public ModalDialog {
public:
    explicit GroupDialog(GroupDialogMode mode) : ModalDialog(IDD_MOVE_TO_GROUP, kHelpGeneral), m_mode(mode) {}

    // Null when the list was empty or no group has the chosen name.
    KFGroup* Target() const { return m_target; }

private:
    bool OnInit() override {
        const bool removing = m_mode == GroupDialogMode::Remove;
        SetWindowTextA(Window(), removing ? "Remove From Group" : "Add To Group");
        ShowWindow(Item(IDC_GROUP_NEW), removing ? SW_HIDE : SW_SHOW);
        FillList();
        return true;
    }

    void OnCommand(int id, int /*notification*/) override {
        if (id != IDC_GROUP_NEW) return;
        // The name dialog belongs to the main window and would leave this one usable.
        EnableWindow(Window(), FALSE);
        // Quiet, because selecting the new group would replace the selection that is to be moved.
        CreateObjectFromMenu(plugin::kGroup, /*quiet=*/true);
        EnableWindow(Window(), TRUE);
        SetFocus(Item(IDC_GROUP_LIST));
        UpdateMainTitle();
        FillList();
    }

    bool OnOk() override {
        const LRESULT line = SendToList(LB_GETCURSEL);
        // An empty list has no current line. The dialog then closes with a null target, and
        // ShowGroupDialog moves nothing.
        if (line == LB_ERR) return true;
        // The length leaves out the terminator, but LB_GETTEXT writes one. For a name of 5
        // characters it writes 6 bytes, the last over the string's own closing null.
        std::string name(SendToList(LB_GETTEXTLEN, line), '\0');
        SendToList(LB_GETTEXT, line, reinterpret_cast<LPARAM>(name.data()));
        m_target = Screen()->GetGroup(name);
        return true;
    }

    void FillList() const {
        SendToList(LB_RESETCONTENT);
        for (KFObject* object : AuthoredObjects()) {
            if (!IsOffered(*object, m_mode)) continue;
            // The message answers with the line where the text landed, which in a sorted list need
            // not be the last.
            const LRESULT line = SendToList(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(object->Name().c_str()));
            SendToList(LB_SETITEMDATA, line, reinterpret_cast<LPARAM>(RecordOf(object)));
        }
        SendToList(LB_SETCURSEL, 0);
    }

    LRESULT SendToList(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(Item(IDC_GROUP_LIST), message, wParam, lParam);
    }

    GroupDialogMode m_mode;
    KFGroup* m_target = nullptr;
};

}  // namespace

void ShowGroupDialog(GroupDialogMode mode) {
    // One background in the selection refuses the whole move, not just that object.
    if (std::ranges::any_of(SelectedObjects(), [](const KFObject* object) { return IsBackground(*object); })) {
        ShowMessage("Background objects can not be added to groups.");
        return;
    }
    GroupDialog dialog(mode);
    if (dialog.Run() && dialog.Target()) MoveSelection(*dialog.Target(), mode);
}

}  // namespace shell
