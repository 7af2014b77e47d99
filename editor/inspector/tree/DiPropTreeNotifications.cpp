// Following the changes that the database reports.
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "editor/inspector/tree/InstanceFetchJobs.h"
#include "platform/classlib/app/Document.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/database/Database.h"

namespace {

// Returns whether it was expanded.
bool Collapse(CTreeCtrl& tree, HTREEITEM item) {
    // The returned state can carry other bits than the one asked for, hence the second mask.
    const bool expanded = tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED;
    if (expanded) tree.Expand(item, TVE_COLLAPSE);
    return expanded;
}

bool IsWithin(const CTreeCtrl& tree, HTREEITEM item, HTREEITEM ancestor) {
    // The item counts as being within itself. A null item, as when nothing is selected, gives
    // false.
    for (; item; item = tree.GetParentItem(item)) {
        if (item == ancestor) return true;
    }
    return false;
}

void Relabel(CTreeCtrl& tree, HTREEITEM item, const CString& text, int image) {
    tree.SetItemText(item, text);
    tree.SetItemImage(item, image, image);
}

}  // namespace

void CDiPropTree::OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) {
    // TVI_ROOT stands for the tree's root object and not for an item, so such a notice never takes
    // the property branches.
    const auto property = item == TVI_ROOT ? nullptr : object.As<PropertyInfo>();
    switch (event) {
        case DbEvent::Disconnected:
            return OnDisconnected();
        case DbEvent::Renamed:
            return property ? RefreshPropertyItem(item, property) : OnRenamed(item, static_cast<const char*>(data));
        case DbEvent::InstanceInvalidated:
            // Data points to a change counter here. With m_changeCounter at 5, a notice carrying 5
            // is ignored as already handled, and one carrying 6 is stored and reloads the tree.
            if (*static_cast<const int*>(data) <= m_changeCounter) return;
            m_changeCounter = *static_cast<const int*>(data);
            [[fallthrough]];
        case DbEvent::FamilyInvalidated:
        case DbEvent::SuperClassesChanged:
        case DbEvent::InstancesChanged:
        case DbEvent::PropertyAdded:
        case DbEvent::PropertyRefined:
        case DbEvent::PropertyUnrefined:
            return SaveRestoreSelection(/*remember=*/true, ThreadLevel::InOrder);
        case DbEvent::InstanceDeleted:
            // A value tree sits inside the inspector and must not close the window around it.
            if (IsMainTree()) GetParentFrame()->DestroyWindow();
            return;
        case DbEvent::PropertyDeleted:
            GetTreeCtrl().DeleteItem(item);
            return;
        case DbEvent::PropertyChanged:
            if (property) RefreshPropertyItem(item, property);
            return;
        case DbEvent::ValueChanged:
        case DbEvent::MemberChanged:
            if (property) OnValueChanged(item, property);
            return;
        case DbEvent::ClassBuilt:
        case DbEvent::ClassUnbuilt:
            if (item == TVI_ROOT) return;
            return SetStateImageOfItem(GetTreeCtrl(), item,
                                       event == DbEvent::ClassBuilt ? StateImage::Blank : StateImage::Unbuilt);
        case DbEvent::ContentReplaced:
            return ReloadEditor(item);
        case DbEvent::SceneOpened:
            return OnSceneOpened(item);
        case DbEvent::SceneClosed:
            return OnSceneClosed(item);
        default:
            return;
    }
}

void CDiPropTree::OnDisconnected() {
    // Fetches go before the queue is purged, or one still waiting could post new nodes afterwards.
    // The purge gives ReleaseDiItemRef each node it drops, because the references in them would
    // otherwise leak.
    RemoveFetchesOf(this);
    DiPropTreeQueue.PurgeAll(CurrentDbThread, ReleaseDiItemRef);
    Empty();
    DetachRootObject();
}

void CDiPropTree::OnRenamed(HTREEITEM item, const char* name) {
    if (item != TVI_ROOT) {
        CTreeCtrl& tree = GetTreeCtrl();
        tree.SetItemText(item, name);
        // A group that says why it is empty, without a scene or for a multimedia instance, goes on saying so.
        const HTREEITEM group = FindItemByData(tree, tree.GetChildItem(item), FolderCode::Display, /*flat=*/true);
        int image = ItemImage::Empty;
        int selectedImage = ItemImage::Empty;
        // PostDisplayGroup and OnSceneOpened use the folder image only for a group that can have
        // members, so the image tells it from one that shows a reason.
        if (group && tree.GetItemImage(group, image, selectedImage) && image == ItemImage::Folder) {
            tree.SetItemText(group, DisplayGroupTitle(name));
        }
    }
    // The qualified call goes to the base class directly and bypasses any override of SetTitle.
    if (CDocument* document = GetDocument()) document->CDocument::SetTitle(name);
}

void CDiPropTree::RefreshPropertyItem(HTREEITEM item, const SmartRef<PropertyInfo>& property) {
    // The new text goes through the queue, behind the nodes already waiting there. By the time it
    // is applied the item may be gone or hold another object, which RefreshItem checks.
    RefreshNode* node = DiPropTreeQueue.MakeNode(this, item, NodeAction::RefreshByObject);
    FillPropertyItem(property, *node, /*valueView=*/!IsClassInspector(GetOwnerMode()), /*instanceValues=*/false,
                     property->GetClassName());
    DiPropTreeQueue.Append(node);
}

void CDiPropTree::OnValueChanged(HTREEITEM item, const SmartRef<PropertyInfo>& property) {
    if (property->IsCollection()) {
        RefetchCollectionItem(item, property);
    } else {
        RefetchValueItem(item, property);
    }
    ReloadEditor(item);
}

void CDiPropTree::RefetchCollectionItem(HTREEITEM item, const SmartRef<PropertyInfo>& property) {
    // A placeholder means that the members were not fetched yet, so there is nothing out of date
    // to replace.
    if (GetPlaceholder(item)) return;

    CTreeCtrl& tree = GetTreeCtrl();
    // A caret on a member goes to the collection now. The members that come later take no caret: by then the author
    // may have picked another item, and a command meant for that one would reach the collection.
    if (IsWithin(tree, GetSelectedItem(), item)) SelectItemByCode(item);
    // The mark outlives this call. If a second change arrives before the members are back, the
    // item is already closed and Collapse returns false, but the mark still says that it was open.
    if (Collapse(tree, item)) m_closedForRefetch.insert(item);
    // Emptied before the request is made, so that IsOutdated drops what earlier fetches still
    // deliver and lets the nodes of this one through.
    EmptyItem(item);

    FetchRequestPtr request = NewRequest(item, property);
    request->Expand = m_closedForRefetch.contains(item);
    // The collection's own label: FetchPropertyValue uses it to find the item that it has to
    // expand.
    request->ReselectText = tree.GetItemText(item);
    SubmitFetchJob(FetchPropertyValue, std::move(request), ThreadLevel::InOrder);
}

void CDiPropTree::RefetchValueItem(HTREEITEM item, const SmartRef<PropertyInfo>& property) {
    const HTREEITEM parent = GetTreeCtrl().GetParentItem(item);
    FetchRequestPtr request = NewRequest(parent ? parent : TVI_ROOT, property);
    // The item stays in place meanwhile and is named in Continuation, the field from which a
    // PropertyRun takes the item to replace.
    request->Continuation = item;
    // The children shown belong to the object referred to before. Whether the item was open is
    // noted as it is closed, and the job that clears it is submitted ahead of the one that fetches
    // the new value, both in order.
    if (property->IsType(DbType::Object) && !GetPlaceholder(item)) {
        request->Expand = Collapse(GetTreeCtrl(), item);
        SubmitFetchJob(PostClearChildrenJob, NewRequest(item, nullptr), ThreadLevel::InOrder);
    }
    SubmitFetchJob(FetchPropertySubItemsJob, std::move(request), ThreadLevel::InOrder);
}

void CDiPropTree::OnSceneOpened(HTREEITEM group) {
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM parent = tree.GetParentItem(group);
    const SmartRef<DataInstance> instance = InstanceBehind(GetItemObject(parent));
    // The group item itself stays, as the scene notices are tied to it; only its children and
    // label change. Emptying comes before NewRequest, so that the display properties fetched below
    // are not taken for outdated ones.
    EmptyItem(group);
    Relabel(tree, group, DisplayGroupTitle(instance ? instance->GetName() : ""), ItemImage::Folder);
    if (instance) SubmitFetchJob(FetchDisplayProperties, NewRequest(group, instance), ThreadLevel::InOrder);
    // Scene item groups stand directly under the root, and only in this mode. A display group
    // deeper in the tree leaves them alone.
    if (parent == tree.GetRootItem() && GetOwnerMode() == WindowMode::SceneInstance) {
        PostSceneItemGroups(DiPropTreeQueue, this, parent);
    }
}

void CDiPropTree::OnSceneClosed(HTREEITEM group) {
    CTreeCtrl& tree = GetTreeCtrl();
    EmptyItem(group);
    // The empty image matters as much as the text: OnRenamed goes by it and leaves the explanation
    // in place.
    Relabel(tree, group, LoadText(IDS_NO_DISPLAY_WITHOUT_SCENE), ItemImage::Empty);
    if (tree.GetParentItem(group) == tree.GetRootItem()) DeleteSceneItemGroups(*this);
}
