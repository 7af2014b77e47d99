// Filling the tree: from its root, on an expansion, and from a "More..." item on.
#include "editor/inspector/tree/DiPropTree.h"

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/picture/DibDropTarget.h"
#include "editor/inspector/tree/InstanceFetchJobs.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// The wait comes first, because nodes that are queued after the draining would stay unapplied. On
// return the callers can look at the tree and see the result.
void ShowFetchedItems() {
    WaitForDbThread();
    DrainDiPropTreeQueue();
}

}  // namespace

IMPLEMENT_DYNCREATE(CDiPropTree, BasePropTree)

BEGIN_MESSAGE_MAP(CDiPropTree, BasePropTree)
    ON_WM_CREATE()
    ON_MESSAGE(WM_DROPFILES, OnDropFilesMessage)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_DELETE_ITEM, OnEditDelete)
    ON_COMMAND(ID_OPEN_ITEM, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_OPEN_ITEM, OnUpdateOpen)
    ON_COMMAND(ID_EDIT_VALUE, OnEditValue)
    ON_UPDATE_COMMAND_UI(ID_EDIT_VALUE, OnUpdateEditValue)
    ON_UPDATE_COMMAND_UI(ID_NEW_OBJECT, OnUpdateClassCommand)
    ON_UPDATE_COMMAND_UI(ID_DUPLICATE_OBJECT, OnUpdateClassCommand)
END_MESSAGE_MAP()

CDiPropTree::CDiPropTree() : m_dropTarget(std::make_unique<CDibDropTarget>()) {}

// Defined here because the header only declares CDibDropTarget, and the unique_ptr needs the
// complete type to delete it.
CDiPropTree::~CDiPropTree() = default;

// Despite the return type this is the frame's mode as a number, or 0 without a frame.
INT_PTR CDiPropTree::GetOwnerObject() {
    const CVAROFrame* frame = VaroFrameOf(*this);
    return frame ? static_cast<INT_PTR>(frame->m_mode) : 0;
}

// The main tree stands in the left pane and the companion tree in the right one, so each gets the
// opposite pane. Trees in other modes have no companion.
CView* CDiPropTree::GetCompanionView() {
    const CVAROFrame* frame = VaroFrameOf(*this);
    if (!frame || (!IsMainTree() && GetTreeMode() != TreeMode::CompanionProperties)) return nullptr;
    return frame->GetPane<CView>(IsMainTree() ? Pane::Right : Pane::Left);
}

// The text alone would not do, since a property or value could read the same. The item must also
// carry no data.
bool CDiPropTree::IsMoreItem(HTREEITEM item) const {
    return item && SafeGetItemData(item) == FolderCode::None && GetTreeCtrl().GetItemText(item) == MoreItemText;
}

// Among the groups of one instance, which may be shown more than once and share its name with others.
HTREEITEM CDiPropTree::FindGroup(HTREEITEM owner, const CString& title) const {
    for (const HTREEITEM child : ChildItems(GetTreeCtrl(), owner)) {
        // Items with an object are not searched, so groups that belong to a nested instance are
        // not mistaken for those of `owner`.
        if (IsObjectItem(SafeGetItemData(child))) continue;
        if (GetTreeCtrl().GetItemText(child) == title) return child;
        if (const HTREEITEM inner = FindGroup(child, title)) return inner;
    }
    return nullptr;
}

FetchRequestPtr CDiPropTree::NewRequest(HTREEITEM parent, ODBBaseClassPtr object) {
    FetchRequestPtr request = NewFetchRequest(this, DiPropTreeQueue, std::move(object));
    request->ParentItem = parent;
    request->Mode = GetFetchMode();
    request->InspectorMode = GetOwnerMode();
    request->FetchNumber = m_fetchNumber;
    return request;
}

FetchRequestPtr CDiPropTree::NewFillRequest(HTREEITEM parent, ODBBaseClassPtr object) {
    FetchRequestPtr request = NewRequest(parent, std::move(object));
    request->ReselectText = GetCaretText();
    if (const CVAROFrame* frame = VaroFrameOf(*this)) request->SceneObjectId = frame->GetObjectId();
    return request;
}

// Whatever is under way for the tree refers to its items, and goes with them. The caret text is kept for the next fill.
void CDiPropTree::Empty() {
    // The order matters: waiting jobs are dropped, the running one is waited for, and only then
    // are its queued nodes purged. Purging earlier would let that job add nodes whose parent items
    // ClearTree is about to delete.
    RemoveFetchesOf(this);
    WaitForDbThread();
    DiPropTreeQueue.PurgeControl(this, ReleaseDiItemRef);

    const CString caretText = GetCaretText();
    ClearTree();
    SetCaretText(caretText);
    // The keys are handles of deleted items, which the control may use again. m_fetchNumber itself
    // goes on counting.
    m_emptiedAt.clear();
}

void CDiPropTree::EmptyItem(HTREEITEM item) {
    DeleteChildItems(GetTreeCtrl(), item);
    // The number is raised before it is stored. If it was 4, the item is marked 5: requests
    // already on their way carry 4 or less, and the next one carries 5 and so is not older than
    // the emptying.
    m_emptiedAt[item] = ++m_fetchNumber;
}

void CDiPropTree::OnUpdate(CView*, LPARAM hint, CObject* object) {
    const ODBBaseClassPtr root = ObjectOfUpdate(object);
    CreateImageLists();
    // The display groups find the database that they watch through the root, so they go before another one comes.
    if (root != GetRootObject()) Empty();
    // The fill below reads the root through GetRootObject, so it has to be set by now.
    WatchRootObject(root);
    if (root && TreeModeOfHint(hint) == GetTreeMode()) {
        // Nothing is remembered from the selection, as the tree may have been emptied just above.
        // The caret text that Empty has kept serves instead.
        SaveRestoreSelection(/*remember=*/false, ThreadLevel::Immediate);
    } else {
        Empty();
    }
}

void CDiPropTree::SaveRestoreSelection(bool remember, ThreadLevel level) {
    const CallScope keepAlive(*this);
    if (VAROObjW* frame = InspectorOf(*this); frame && IsMainTree() && GetTreeCtrl().GetCount() > 0) {
        // An edit in progress is committed while the items are still there. That can end with this
        // tree being destroyed, hence the test that follows.
        frame->CommitEditor();
        if (!IsLive(this)) return;
    }
    // Read before Empty, which deletes the selected item. Empty then carries the text over to the
    // fill request.
    if (const HTREEITEM caret = GetSelectedItem(); caret && remember) SetCaretText(GetTreeCtrl().GetItemText(caret));
    Empty();
    if (IsMainTree()) {
        FillFromInstance(level);
    } else {
        FillFromProperty(level);
    }
}

void CDiPropTree::FillFromInstance(ThreadLevel level) {
    const ODBBaseClassPtr root = GetRootObject();
    if (root.Kind() != ObjectKind::Class && root.Kind() != ObjectKind::DataInstance) return;

    RefreshNode top;
    top.text = root->GetName();
    top.image = root.Kind() == ObjectKind::Class ? ItemImage::Class : ItemImage::Instance;
    if (root.Kind() == ObjectKind::DataInstance && GetOwnerMode() == WindowMode::SceneInstance) {
        top.text = GetSceneSelection().GetCaption(*GetQuildoc()->GetAppProp());
        top.image = ItemImage::SceneObject;
    }
    top.object = RetainAsItemData(root);
    // The top item is inserted while the arguments are evaluated, so it exists before a fetch is
    // submitted that hangs children on it.
    FillTree(root, GetFetchMode(), InsertNodeItem(top, TVI_ROOT), /*continuation=*/nullptr, level);
}

void CDiPropTree::FillFromProperty(ThreadLevel level) {
    const auto property = GetRootObject().As<PropertyInfo>();
    if (!property) return;
    // A reference or collection lists its content directly at the root, without a top item. Any
    // other property is shown as one item with its value.
    if (property->IsType(DbType::Object)) {
        FillTree(property, GetFetchMode(), TVI_ROOT, /*continuation=*/nullptr, level);
    } else {
        InsertValueItem(property);
    }
}

// It does not watch the property: the left tree does, and shows the value afresh.
void CDiPropTree::InsertValueItem(const SmartRef<PropertyInfo>& property) {
    CTreeCtrl& tree = GetTreeCtrl();
    const int image = GetObjectImageIndex(property, /*asValue=*/true);
    // The item data is made only once the item exists, for otherwise nothing would hold the
    // reference it retains.
    if (const HTREEITEM item = tree.InsertItem(property->GetValueAsString().c_str(), image, image)) {
        tree.SetItemData(item, RetainAsItemData(property));
    }
}

void CDiPropTree::FillTree(ODBBaseClassPtr root, FetchMode mode, HTREEITEM parent, HTREEITEM continuation,
                           ThreadLevel level) {
    // This must come before WatchRootObject: OnClick passes no root here, and watching that would
    // replace the one being shown.
    if (mode == FetchMode::Again) return ContinueFetch(parent, continuation, level);

    WatchRootObject(root);
    // A class gets no further than this, so its tree consists of the top item alone.
    if (root.Kind() != ObjectKind::DataInstance && root.Kind() != ObjectKind::Property) return;
    FetchRequestPtr request = NewFillRequest(parent, root);
    request->Mode = mode;
    SubmitFetchJob(DBFetchInstanceProperties, std::move(request), level);
}

void CDiPropTree::ContinueFetch(HTREEITEM parent, HTREEITEM moreItem, ThreadLevel level) {
    const CTreeCtrl& tree = GetTreeCtrl();
    // Groups have no object of their own, so the search goes up to the nearest item that has one.
    // If there is none, the items belong to the root object.
    HTREEITEM owner = tree.GetParentItem(moreItem);
    while (owner && !GetItemObject(owner)) owner = tree.GetParentItem(owner);

    FetchRequestPtr request = NewFillRequest(parent, owner ? GetItemObject(owner) : GetRootObject());
    request->Continuation = moreItem;
    request->StartIndex = CountSiblings(moreItem);
    // The properties of a class come from a job of their own, which needs nothing from the scene
    // handling below.
    if (SafeGetItemData(parent) == FolderCode::ClassProperties) {
        SubmitFetchJob(FetchRemainingClassProperties, std::move(request), level);
        return;
    }
    // In a scene the properties stand inside a group, while the "More..." item is a direct child
    // of `parent`. The position to go on from is therefore counted among the children of the
    // group, not beside the item.
    if (ShowsSceneItems(request->InspectorMode) && !request->Object->IsCollection()) {
        // Without the group that takes the properties, the fetch had not begun.
        const HTREEITEM group = FindGroup(parent, LoadText(IDS_AVAILABLE_DISPLAY_PROPERTIES));
        request->Continuation = group ? moreItem : nullptr;
        request->StartIndex = CountSiblings(group ? tree.GetChildItem(group) : nullptr) + 1;
    }
    SubmitFetchJob(DBFetchInstanceProperties, std::move(request), level);
}

void CDiPropTree::OnClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const HTREEITEM item = GetItemUnderPointer();
    if (!IsMoreItem(item)) return;

    CTreeCtrl& tree = GetTreeCtrl();
    tree.SetItemImage(item, ItemImage::More, ItemImage::More);
    const HTREEITEM parent = tree.GetParentItem(item);
    // An item at the top level has no parent handle, and TVI_ROOT stands for it.
    FillTree(nullptr, FetchMode::Again, parent ? parent : TVI_ROOT, item, ThreadLevel::Immediate);
    // The fetch is finished here, because the lines below have to know whether the clicked item
    // still exists. If it is gone, the nonzero result keeps the control from its default handling
    // of the click.
    ShowFetchedItems();

    // Nothing has taken its place when only groups were left to fetch.
    if (IsItemShown(this, item) && IsMoreItem(item)) tree.DeleteItem(item);
    *result = !IsItemShown(this, item);
}

void CDiPropTree::OnItemExpanding(NMHDR* header, LRESULT* result) {
    *result = FALSE;
    const auto& expanding = *reinterpret_cast<NMTREEVIEW*>(header);
    const HTREEITEM item = expanding.itemNew.hItem;
    // The mask leaves the two bits that tell expanding from collapsing, whatever flags come with
    // them: TVE_EXPAND with TVE_EXPANDPARTIAL is 0x4002 and gives 2, TVE_COLLAPSE gives 1.
    if ((expanding.action & TVE_TOGGLE) != TVE_EXPAND || SafeGetItemData(item) == FolderCode::None) return;

    if (GetTreeMode() == TreeMode::CompanionProperties) {
        *result = TRUE;
        // TRUE has vetoed the expansion in this pane. The main tree opens its selected item
        // instead and moves on to the matching child.
        ExpandInMainTree(item);
    } else if (GetPlaceholder(item)) {
        // A placeholder marks children that have not been fetched. EmptyItem goes before
        // NewFillRequest, so that the request carries the new number and its children are not
        // taken for outdated ones.
        EmptyItem(item);
        SubmitFetchJob(DBFetchInstanceProperties, NewFillRequest(item, GetItemObject(item)), ThreadLevel::Immediate);
        ShowFetchedItems();
        *result = !IsItemShown(this, item);
    }
}

void CDiPropTree::ExpandInMainTree(HTREEITEM item) {
    BaseTree* mainTree = GetCompanionTree();
    const HTREEITEM caret = mainTree ? mainTree->GetSelectedItem() : nullptr;
    if (!caret) return;

    // What happens in the left tree may replace this one.
    const CString text = GetTreeCtrl().GetItemText(item);
    mainTree->ExpandItem(caret);
    if (!IsItemShown(mainTree, caret)) return;
    const CTreeCtrl& tree = mainTree->GetTreeCtrl();
    // The two trees share no item handles, so the child is recognised by its text.
    if (const HTREEITEM twin = FindItemByText(tree, tree.GetChildItem(caret), text, /*flat=*/true)) {
        mainTree->SelectItemByCode(twin);
    }
}

void CDiPropTree::OnItemExpanded(NMHDR* header, LRESULT* result) {
    *result = 0;
    SelectCollapsedItem(*this, *reinterpret_cast<NMTREEVIEW*>(header));
}
