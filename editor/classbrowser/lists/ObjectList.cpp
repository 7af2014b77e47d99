/*
 * Shows the instances of a class as rows and runs the commands on them. A command turns the
 * selected rows into object handles first and then works on the handles, because rows can vanish
 * while it runs. Cut and Delete both go through DeleteInstance, which also clears clipboard data
 * that refers to the deleted object. Creating and duplicating are handed to the database update
 * functions, while copy, paste and drags come from ListTransfer. Media files dropped from the
 * shell go to the instance under the pointer, or to the selected class when there is none.
 */
#include "editor/classbrowser/lists/ObjectList.h"

#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/MediaFileDrop.h"
#include "editor/classbrowser/panes/PaneMenu.h"
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/drag/ListDragHelper.h"
#include "editor/dbupdate/instances/InstanceDeletion.h"
#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

IMPLEMENT_DYNCREATE(CPropList, CBaseList)

BEGIN_MESSAGE_MAP(CPropList, CBaseList)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_WM_DROPFILES()
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(LVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(LVN_BEGINRDRAG, OnBeginDrag)
    ON_COMMAND(ID_FILE_OPEN, OnOpen)
    ON_COMMAND(ID_OPEN_ITEM, OnOpen)
    ON_COMMAND(ID_NEW_OBJECT, OnNewObject)
    ON_COMMAND(ID_DUPLICATE_OBJECT, OnDuplicateObject)
    ON_COMMAND(ID_EDIT_COPY, CopySelection)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_PASTE, Paste)
    ON_COMMAND(ID_DELETE_ITEM, OnDelete)
    ON_COMMAND(ID_SELECT_ALL_OBJECTS, OnSelectAll)
    ON_COMMAND(ID_INVERT_SELECTION, OnInvertSelection)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_OPEN_ITEM, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_NEW_OBJECT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DUPLICATE_OBJECT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_EDIT_COPY, ID_EDIT_PASTE, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ITEM, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_INVERT_SELECTION, OnUpdateCommand)
END_MESSAGE_MAP()

CPropList::CPropList() : ListTransfer(*this, Content::Instances) {
    SetListMode(TreeMode::ObjectList);
}

int CPropList::OnCreate(CREATESTRUCT* cs) {
    if (CBaseList::OnCreate(cs) == -1) return -1;
    RegisterDropTarget();
    DragAcceptFiles();
    return 0;
}

void CPropList::OnUpdateCommand(CCmdUI* ui) {
    // A row without an object, such as "More...", counts as no selection here.
    const bool hasSelection = GetSelectedObject().IsLive();
    switch (ui->m_nID) {
        case ID_NEW_OBJECT:
            // A new object is offered only while no instance is selected; with one selected,
            // Duplicate is enabled instead if the data is editable.
            return ui->Enable(CanAddInstances() && !hasSelection);
        case ID_EDIT_PASTE:
            return ui->Enable(CanAddInstances() && ClipboardHasPastableData());
        case ID_DUPLICATE_OBJECT:
        case ID_EDIT_CUT:
        case ID_DELETE_ITEM:
            return ui->Enable(InstanceDataEditable && hasSelection);
        default:
            return ui->Enable(hasSelection);
    }
}

// Adding needs editable data, a class tree in this browser and a selected class that has been
// built; New Object and Paste both depend on it.
bool CPropList::CanAddInstances() const {
    const CClsTree* classTree = ClassBrowserOf(*this)->GetClassTree();
    return InstanceDataEditable && classTree && classTree->IsSelectedClassBuilt();
}

std::vector<ODBBaseClassPtr> CPropList::GetSelectedObjects() const {
    std::vector<ODBBaseClassPtr> objects;
    for (const int index : GetSelectedIndexes()) {
        // Select All also takes the "More..." row.
        if (ODBBaseClassPtr object = GetItemObject(index)) objects.push_back(std::move(object));
    }
    return objects;
}

void CPropList::OnDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    CPoint point(::GetMessagePos());
    ScreenToClient(&point);
    // The command is posted rather than called, so the window opens after the list control has
    // finished its double-click notification. A double click beside the rows hits no object and
    // does nothing.
    if (GetItemObject(GetListCtrl().HitTest(point))) PostMessage(WM_COMMAND, ID_OPEN_ITEM);
}

void CPropList::OnBeginDrag(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The drag takes the whole selection, but starts only when the row under the pointer holds an
    // object.
    if (GetItemObject(reinterpret_cast<NMLISTVIEW*>(header)->iItem)) DragSelection();
}

void CPropList::OnContextMenu(CWnd*, CPoint screenPoint) {
    TrackPaneMenu(*this, IDR_OBJECT_POPUP, screenPoint);
}

void CPropList::OnOpen() {
    const ODBBaseClassPtr instance = GetSelectedObject();
    if (!instance) return;
    ShowObjectsWindow(instance, /*newWindow=*/TRUE, static_cast<int>(ClassBrowserOf(*this)->m_connectionId), nullptr,
                      /*sceneItems=*/FALSE);
}

void CPropList::OnNewObject() {
    NewDataInstance(this, GetListedObject());
}

void CPropList::OnDuplicateObject() {
    DuplicateDataInstance(this, GetSelectedObject());
}

void CPropList::OnCut() {
    const std::vector<ODBBaseClassPtr> instances = GetSelectedObjects();
    if (instances.empty()) return;
    // One question covers the whole selection, though it names just the first instance. Declining
    // it gives false, and CutSelection then adds the object data as for a copy.
    CutSelection([&] {
        if (!IsUpdateConfirmed(IDS_CONFIRM_DELETE_INSTANCE, instances.front()->GetName())) return false;
        for (const ODBBaseClassPtr& instance : instances) DeleteInstance(instance);
        return true;
    });
}

void CPropList::OnDelete() {
    // Each deletion removes its row, so the indexes do not last.
    const std::vector<ODBBaseClassPtr> instances = GetSelectedObjects();
    bool deleted = false;
    int answer = IDYES;
    for (const ODBBaseClassPtr& instance : instances) {
        // Asks for each object until Yes to All is given. With four objects and the answers Yes,
        // No, Yes to All, the first and third are deleted, the second stays, and the fourth is
        // deleted unasked. Cancel ends the loop but does not bring back what is already deleted.
        if (answer != kYesToAll) {
            answer = ConfirmDbUpdate(IDS_CONFIRM_DELETE_INSTANCE, instances.size() > 1, instance->GetName());
        }
        if (answer == IDCANCEL) break;
        if (answer != IDNO) deleted |= DeleteInstance(instance);
    }
    // One refill after the loop serves all deletions. It is left out when nothing was deleted or
    // the list's window no longer exists.
    if (deleted && m_hWnd) Refill();
}

bool CPropList::DeleteInstance(const ODBBaseClassPtr& instance) {
    if (!DeleteDataInstance(instance)) return false;
    // Done only after the deletion has succeeded, as the clipboard may keep its reference to an
    // instance that still exists.
    GetDragHelper().ReleaseClipboardReferencing(QuillonObjectFormat, instance);
    return true;
}

void CPropList::OnSelectAll() {
    // For the list control, the index -1 means every row, so no loop is needed.
    GetListCtrl().SetItemState(kNoListIndex, LVIS_SELECTED, LVIS_SELECTED);
}

void CPropList::OnInvertSelection() {
    CListCtrl& list = GetListCtrl();
    for (int index = 0; index < list.GetItemCount(); ++index) {
        // The mask confines the inverted value to the selection bit: a state of 0 becomes
        // selected, a selected row loses the bit, and focus and other states stay as they are.
        list.SetItemState(index, ~list.GetItemState(index, LVIS_SELECTED), LVIS_SELECTED);
    }
}

void CPropList::OnDropFiles(HDROP drop) {
    // The drop handle is freed on every way out, since DropFilesOnItem leaves that to its caller.
    const win::ScopeExit finish([drop] { ::DragFinish(drop); });
    CPoint point;
    ::DragQueryPoint(drop, &point);
    DropFilesOnItem(drop, GetListCtrl().HitTest(point));
}

void CPropList::DropFilesOnItem(HDROP drop, int index) {
    const size_t fileCount = DroppedFiles(drop).size();
    if (!InstanceDataEditable || fileCount == 0) return;

    // A row such as "<No object instances>" counts as empty space.
    if (const ODBBaseClassPtr instance = GetItemObject(index)) {
        // An instance takes a single file, so two or more on one row give a message and change
        // nothing. The return below also keeps them from reaching the class.
        if (fileCount > 1) {
            AppMessageBox(IDS_ONE_FILE_PER_INSTANCE);
        } else if (DropMediaFiles(drop, instance)) {
            ShowComponentName(instance);
        }
        return;
    }
    const ODBBaseClassPtr cls = ClassBrowserOf(*this)->GetSelectedClass();
    // Files dropped on empty space go to the class, and the list is filled again in its present
    // fetch mode only if the drop succeeded.
    if (DropMediaFiles(drop, cls)) Fill(cls, GetFetchMode());
}

void CPropList::ShowComponentName(const ODBBaseClassPtr& instance) {
    const int index = FindObject(instance);
    const auto name =
        GetQuildoc()->GetDbUtil()->FindPropertyInDataInstance(instance.As<DataInstance>(), schema::kComponentName);
    // The instance may have no such property, or may not be among the listed rows; the row text
    // then stays as it is.
    if (!name || index == kNoListIndex) return;
    GetListCtrl().SetItemText(index, 0, kListIndent + CString(name->GetValueAsString()));
}
