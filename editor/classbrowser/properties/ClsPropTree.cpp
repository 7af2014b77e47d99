// Filling the tree, and the editor that goes with the selection.
#include "editor/classbrowser/properties/ClsPropTree.h"

#include "editor/classbrowser/definition/PropMeta.h"
#include "editor/classbrowser/properties/ClassPropertyJobs.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorFrame.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// The wait has to come first. The thread may post nodes until it ends, and draining earlier would
// leave the late ones in the queue. On return the fetched items are in the tree.
void ApplyFetchNow() {
    WaitForDbThread();
    DrainClsPropTreeQueue();
}

}  // namespace

IMPLEMENT_DYNCREATE(CClsPropTree, BasePropTree)

VAROObjW& CClsPropTree::Frame() const {
    return *InspectorOf(*this);
}

// The value is the inspector's mode as a number, not a pointer, and 0 when there is no inspector.
INT_PTR CClsPropTree::GetOwnerObject() {
    const VAROObjW* frame = InspectorOf(*this);
    return frame ? static_cast<INT_PTR>(frame->m_mode) : 0;
}

CView* CClsPropTree::GetCompanionView() {
    const VAROObjW* frame = InspectorOf(*this);
    if (!frame) return nullptr;
    // The main tree is in the left pane and looks to the right one. A tree in any other mode looks
    // to the left.
    return frame->GetPane<CView>(GetTreeMode() == TreeMode::MainProperties ? Pane::Right : Pane::Left);
}

CPropMeta* CClsPropTree::GetDefinitionForm() const {
    const VAROObjW* frame = InspectorOf(*this);
    return frame ? frame->GetPane<CPropMeta>(Pane::Right) : nullptr;
}

void CClsPropTree::OnUpdate(CView*, LPARAM hint, CObject* object) {
    CreateImageLists();
    Empty();
    SetRootObject(ObjectOfUpdate(object));
    // The hint is meant for one of the two trees, and the other is only emptied. m_noSingleObject
    // lets the fill go on without a root object, since widget properties can still be listed.
    if ((GetRootObject() || Frame().m_noSingleObject) && TreeModeOfHint(hint) == GetTreeMode()) {
        // Nothing is remembered here, as the tree is already empty. Empty has kept the caret text
        // for the refill.
        SaveRestoreSelection(/*remember=*/false, ThreadLevel::Immediate);
    }
    UpdateWindow();
}

// Also drops the fetches that are under way, whose nodes name items that are about to go.
void CClsPropTree::Empty() {
    // The order matters. Waiting fetches go first so that none starts, then the running one ends,
    // and only then is the queue purged, because that fetch could post nodes until its end.
    RemoveFetchesOf(this);
    WaitForDbThread();
    ClsPropTreeQueue.PurgeControl(this, ReleasePropTreeNode);
    // Deleting the caret item counts as a change of the selection.
    const CString caretText = GetCaretText();
    ClearTree();
    SetCaretText(caretText);
}

void CClsPropTree::SaveRestoreSelection(bool remember, ThreadLevel level) {
    if (remember && GetSelectedItem()) SetCaretText(GetTreeCtrl().GetItemText(GetSelectedItem()));
    if (GetTreeMode() != TreeMode::MainProperties || m_classDeleted) return;
    // Committing can close the window. This keeps the view alive until the call returns, so that
    // m_hWnd can still be tested below.
    const CallScope keepAlive(*this);
    // The other editors need their item. A definition stays in its form, to be committed when the author moves on.
    if (!GetDefinitionForm()) Frame().CommitEditor();
    if (!m_hWnd) return;
    Empty();

    // The top item is inserted at once and not through the queue, because the request needs its
    // handle as the parent and NewRequest reads its text.
    RefreshNode top;
    top.text = GetTopItemText();
    top.image = GetOwnerMode() == WindowMode::SceneClass ? ItemImage::SceneObject : ItemImage::Class;
    top.object = RetainAsItemData(GetRootObject());
    FillTree(GetRootObject(), GetFetchMode(), InsertNodeItem(top, TVI_ROOT), /*continuation=*/nullptr, level);
}

CString CClsPropTree::GetTopItemText() const {
    const VAROObjW& frame = Frame();
    const SelectionList& selection = frame.m_selection;
    if (frame.m_mode != WindowMode::SceneClass) return GetRootObject() ? GetRootObject()->GetName() : "";
    // The order of the tests decides. Several selected objects give the text for a multiple
    // selection, even if the first of them is the background.
    if (selection.IsMultiple()) return LoadText(IDS_MULTIPLE_SELECTION);
    if (selection.GetFirst() == kBackgroundObjectId) return LoadText(IDS_BACKGROUND_OBJECT);
    return frame.m_noSingleObject ? LoadText(IDS_LOCAL_WIDGET) : selection.GetCaption(*GetQuildoc()->GetAppProp());
}

FetchRequestPtr CClsPropTree::NewRequest(const ODBBaseClassPtr& object, HTREEITEM parent) {
    FetchRequestPtr request = NewFetchRequest(this, ClsPropTreeQueue, object);
    request->ParentItem = parent;
    request->Mode = GetFetchMode();
    request->InspectorMode = GetOwnerMode();
    request->SceneObjectId = Frame().GetObjectId();
    // The job expands the item with this text, so the root item must be in the tree before a
    // request is made. That holds for requests that fill a lower item too.
    request->SelectName = GetTreeCtrl().GetItemText(GetTreeCtrl().GetRootItem());
    request->ReselectText = GetCaretText();
    return request;
}

void CClsPropTree::FillTree(ODBBaseClassPtr object, FetchMode mode, HTREEITEM parent, HTREEITEM, ThreadLevel level) {
    // Again stands for the root object and the tree's own mode, and the object passed in is
    // ignored.
    if (mode == FetchMode::Again) {
        object = GetRootObject();
        mode = GetFetchMode();
    }
    SetRootObject(object);
    const VAROObjW& frame = Frame();
    const bool fetchesProperties = mode == FetchMode::OwnProperties || mode == FetchMode::AllProperties;
    // Without a single object the object may be null, as only widget properties are wanted.
    // Otherwise only a class in one of the two property modes is fetched.
    if (!frame.m_noSingleObject && (object.Kind() != ObjectKind::Class || !fetchesProperties)) return;

    const bool showsBackground =
        frame.m_mode == WindowMode::SceneClass && !frame.m_selection.ForEach(IdDiffers, kBackgroundObjectId);
    const bool widgetsOnly = frame.m_noSingleObject || showsBackground;
    FetchRequestPtr request = NewRequest(object, parent);
    // NewRequest put in the tree's own mode, and the caller's may be a different one.
    request->Mode = mode;
    request->SkipClassPart = widgetsOnly;
    SubmitFetchJob(FetchClassPropertiesJob, std::move(request), level);
    // Widget properties are in the tree when this returns. Those of a class arrive later through
    // the queue.
    if (widgetsOnly) ApplyFetchNow();
}

void CClsPropTree::OnItemExpanding(NMHDR* header, LRESULT* result) {
    *result = 0;
    const NMTREEVIEW& change = *reinterpret_cast<NMTREEVIEW*>(header);
    const HTREEITEM item = change.itemNew.hItem;
    const HTREEITEM placeholder = GetPlaceholder(item);
    // The mask leaves out extra flags: TVE_EXPAND with TVE_EXPANDPARTIAL is 0x4002, and & 3 gives
    // 2, which is TVE_EXPAND. The placeholder marks an item that has not been filled, so opening
    // it a second time fetches nothing.
    if ((change.action & TVE_TOGGLE) != TVE_EXPAND || !placeholder || !GetItemObject(item)) return;
    GetTreeCtrl().DeleteItem(placeholder);
    SubmitFetchJob(FetchClassPropertiesJob, NewRequest(GetItemObject(item), item), ThreadLevel::Immediate);
    // The tree opens the item as soon as this handler returns, so the children have to be there by
    // then.
    ApplyFetchNow();
}

void CClsPropTree::OnItemExpanded(NMHDR* header, LRESULT* result) {
    *result = 0;
    SelectCollapsedItem(*this, *reinterpret_cast<NMTREEVIEW*>(header));
}

void CClsPropTree::OnDeleteItem(NMHDR* header, LRESULT* result) {
    const TVITEM& deleted = reinterpret_cast<NMTREEVIEW*>(header)->itemOld;
    // The control may give the handle to a later item, which would then pass for the one whose
    // editor is showing.
    if (deleted.hItem == m_lastSelectedPropItem) m_lastSelectedPropItem = nullptr;
    // Tells OnItemSelected, which may be waiting for a commit further up the stack, that its item
    // is gone.
    if (deleted.hItem == m_arrivingItem) m_arrivingItem = nullptr;
    if (VAROObjW* frame = InspectorOf(*this)) frame->ForgetEditorItem(deleted.hItem);
    if (deleted.lParam == FolderCode::DefaultDisplay && GetRootObject()) {
        SetTreeNotify(false, GetRootObject()->GetObjectDatabase(), *this, deleted.hItem);
    }
    BasePropTree::OnDeleteItem(header, result);
}

void CClsPropTree::OnItemSelected(HTREEITEM item, ItemData) {
    // With no selection both handles are null, so the next line returns and the editor stays as it
    // is.
    if (!item) m_lastSelectedPropItem = nullptr;
    if (item == m_lastSelectedPropItem || GetTreeMode() != TreeMode::MainProperties) return;

    const CallScope keepAlive(*this);
    // Set before the commit, so that OnDeleteItem can clear it if the commit takes the item away.
    const win::ScopedValue arriving(m_arrivingItem, item);
    if (!GetDefinitionForm()) {
        Frame().CommitEditor();
    } else if (!CommitDefinition(GetItemObject(item))) {
        // The form has refused to let go, so the selection goes back and no other editor is shown.
        return ReturnToEditedItem();
    }
    // A commit that refills the tree takes the item away. The refill selects its successor.
    if (m_hWnd && m_arrivingItem) ShowEditorOf(item);
}

// False when the author is to stay on the definition form.
bool CClsPropTree::CommitDefinition(const ODBBaseClassPtr& next) {
    CPropMeta* form = GetDefinitionForm();
    // Without a definition form there is nothing to commit, and that counts as success.
    return !form || form->CommitChanges(next);
}

void CClsPropTree::ReturnToEditedItem() {
    const CPropMeta* form = GetDefinitionForm();
    if (!form) return;
    // A refill deletes the item and so clears the handle. The property that the form holds leads
    // to its new item.
    if (!m_lastSelectedPropItem) m_lastSelectedPropItem = FindItemWithData(AsItemData(form->GetProperty()));
    // The item equals m_lastSelectedPropItem, so OnItemSelected returns early for it and the edits
    // in the form are left alone.
    SelectItemByCode(m_lastSelectedPropItem);
}

void CClsPropTree::ShowEditorOf(HTREEITEM item) {
    m_lastSelectedPropItem = item;
    const ODBBaseClassPtr object = GetItemObject(item);
    // Widget properties are told by their item data, so this test comes before the one on the
    // object's kind.
    if (SafeGetItemData(item) == FolderCode::WidgetProperty) {
        Frame().ShowWidgetEditor(*this, item);
    } else if (object.Kind() != ObjectKind::Property) {
        // A class or a group has no editor, and an empty tree takes the right pane.
        Frame().ShowInRightPane<CClsPropTree>();
    } else if (CPropMeta* form = Frame().ShowInRightPane<CPropMeta>(); form && !form->IsEditing(object)) {
        // Edits stay when the same property is selected again, in a group or after a refill.
        form->LoadProperty(object);
    }
}

void CClsPropTree::ReloadEditor() {
    // Without this, OnItemSelected would take the item as already showing and return. The open
    // editor is still committed on the way.
    m_lastSelectedPropItem = nullptr;
    OnItemSelected(GetSelectedItem(), GetSelectedItemData());
}
