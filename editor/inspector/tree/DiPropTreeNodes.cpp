// Applying what the jobs have posted.
#include <shellapi.h>

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/fetch/LocateClassJob.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/tree/DiPropTree.h"

// Which field owns something depends on the action. Object holds a database reference for items
// and editors and global memory for pictures and texts; InsertDisplayGroup keeps a folder code
// there and its reference in state. The field is zeroed as it is taken, so a second call on the
// node cannot release the same thing again.
void ReleaseDiItemRef(RefreshNode& node) {
    switch (node.action) {
        case NodeAction::Insert:
        case NodeAction::InsertUnderText:
        case NodeAction::Replace:
        case NodeAction::ShowValueEditor:
        case NodeAction::RefreshByObject:
            return AdoptItemData(std::exchange(node.object, 0)).Release();
        case NodeAction::InsertDisplayGroup:
            return AdoptItemData(std::exchange(node.state, 0)).Release();
        case NodeAction::ShowPicture:
        case NodeAction::ShowText:
            if (node.object) ::GlobalFree(reinterpret_cast<HGLOBAL>(std::exchange(node.object, 0)));
            return;
        default:
            return;
    }
}

// Whether it changes the children of an item that has been emptied or deleted since they were asked for.
bool CDiPropTree::IsOutdated(const RefreshNode& node) const {
    const bool changesChildren = node.action == NodeAction::Insert || node.action == NodeAction::InsertUnderText ||
                                 node.action == NodeAction::InsertDisplayGroup ||
                                 node.action == NodeAction::ResetChildren;
    const auto emptied = m_emptiedAt.find(node.item);
    // An item emptied at 8 refuses children numbered 7 and takes those numbered 8 or higher.
    // Entries of deleted items count too, so a late node cannot fill a new item that was given the
    // same handle.
    return changesChildren && emptied != m_emptiedAt.end() && node.fetchNumber < emptied->second;
}

void CDiPropTree::FillFromNode(RefreshNode& node) {
    // A node refused here never reaches an item, so what it holds has to be released now.
    if (IsOutdated(node)) return ReleaseDiItemRef(node);

    switch (node.action) {
        case NodeAction::Insert:
            return ShowNodeState(node, InsertNodeItem(node, node.item));
        case NodeAction::InsertUnderText: {
            const ItemData data = SafeGetItemData(node.item);
            // FetchDisplayProperties names the group itself as the place, while a first fetch
            // names the group's parent. In the second case the group is looked up by its title, so
            // its own node must have been applied before.
            const bool namesGroup = data == FolderCode::Display || data == FolderCode::ClassProperties;
            InsertNodeItem(node, namesGroup ? node.item : FindGroup(node.item, node.secondText));
            return;
        }
        case NodeAction::InsertDisplayGroup:
            return InsertDisplayGroup(node);
        case NodeAction::InsertWidgetProperties:
            // Under the root the scene item groups already there go first, so that the new one
            // replaces them instead of joining them.
            if (node.item == GetTreeCtrl().GetRootItem()) DeleteSceneItemGroups(*this);
            return InsertWidgetGroup(*this, node);
        case NodeAction::InsertLinkedProperties:
            return InsertLinkedGroup(*this, node);
        case NodeAction::Replace:
            return ReplaceItem(node);
        case NodeAction::RefreshByObject:
            return RefreshItem(node);
        case NodeAction::ResetChildren:
            return ResetChildren(node.item, /*hasChildren=*/true);
        case NodeAction::ExpandByText:
            return ExpandByText(node);
        case NodeAction::SelectByText:
            return SelectByText(node);
        case NodeAction::ShowPicture:
        case NodeAction::ShowText:
        case NodeAction::ShowValueEditor:
            ShowSelectionContent(node);
            // Showing takes a const node and leaves its object set, so it is released here, also
            // when the selection has moved on and nothing was shown.
            return ReleaseDiItemRef(node);
        case NodeAction::OpenFile:
            ::ShellExecute(m_hWnd, "open", node.text, nullptr, nullptr, SW_SHOWNORMAL);
            return;
        default:
            return;
    }
}

void CDiPropTree::InsertDisplayGroup(const RefreshNode& node) {
    // Takes over the reference that PostDisplayGroup retained and drops it on return, even if no
    // item was inserted. OnDeleteItem ends the notification for the group.
    const ODBBaseClassPtr database = AdoptItemData(node.state);
    if (const HTREEITEM group = InsertNodeItem(node, node.item)) SetTreeNotify(true, database, *this, group);
}

void CDiPropTree::ReplaceItem(RefreshNode& node) {
    const HTREEITEM item = node.item;
    // The handle may have passed to another item.
    if (!IsItemShown(this, item) || (SafeGetItemData(item) != node.object && !IsMoreItem(item))) {
        return ReleaseDiItemRef(node);
    }
    // Asked before the item is overwritten, as afterwards it is an ordinary property.
    const bool wasMoreItem = IsMoreItem(item);
    ReplaceNodeItem(node, item);
    ShowNodeState(node, item);
    if (item == GetSelectedItem()) SetCaretText(node.text);
    // The handle stays the same, so a caret on "More..." brings no new selection notice for the
    // property that took its place.
    if (wasMoreItem) ReloadEditor(item);
}

void CDiPropTree::RefreshItem(RefreshNode& node) {
    const HTREEITEM item = node.item;
    // Tested ahead of ReplaceItem because a refused node must not go on to empty the children
    // below. Unlike there, a "More..." item is refused as well.
    if (!IsItemShown(this, item) || SafeGetItemData(item) != node.object) return ReleaseDiItemRef(node);
    ReplaceItem(node);
    ResetChildren(item, node.hasChildren);
}

void CDiPropTree::ResetChildren(HTREEITEM item, bool hasChildren) {
    // An item that stayed open would show its placeholder.
    GetTreeCtrl().Expand(item, TVE_COLLAPSE);
    EmptyItem(item);
    // Inserted last, since the emptying would remove it too.
    if (hasChildren) InsertPlaceholder(item);
}

// Labels repeat, so the item at `place` and its children go before the rest of the tree.
HTREEITEM CDiPropTree::FindItemNear(HTREEITEM place, const CString& text) const {
    if (!IsItemShown(this, place)) return FindItemWithText(text);
    const CTreeCtrl& tree = GetTreeCtrl();
    if (tree.GetItemText(place) == text) return place;
    const HTREEITEM child = FindItemByText(tree, tree.GetChildItem(place), text, /*flat=*/true);
    return child ? child : FindItemWithText(text);
}

void CDiPropTree::ExpandByText(const RefreshNode& node) {
    const HTREEITEM item = FindItemNear(node.item, node.text);
    // The mark goes only when there are children to show. On an item that is still empty it stays,
    // so that the next refetch of the collection asks for the expansion again.
    if (item && GetTreeCtrl().GetChildItem(item)) m_closedForRefetch.erase(item);
    ExpandItem(item);
}

void CDiPropTree::SelectByText(const RefreshNode& node) {
    if (node.text.IsEmpty()) return;
    const HTREEITEM item = FindItemNear(node.item ? node.item : GetSelectedItem(), node.text);
    if (!item) return LocateItemText(node.text);
    // The caret item has its editor or its picture already.
    if (item == GetSelectedItem()) return;

    SelectItemByCode(item);
    // A value tree in the right pane is a CDiPropTree as well; only the main tree may change what
    // that pane shows.
    if (!IsItemShown(this, item) || !IsMainTree()) return;
    VAROObjW* frame = InspectorOf(*this);
    if (const auto property = GetItemObject(item).As<PropertyInfo>(); property && frame) {
        ShowPropertyEditor(*frame, property);
    }
}

void CDiPropTree::LocateItemText(const CString& text) {
    const auto cls = GetRootObject().As<ClassData>();
    // A class leads to its family, and a family is used as it is. With any other root there is
    // nothing to search.
    const auto family = cls ? cls->GetFam() : GetRootObject().As<FamilyData>();
    if (!family) return;
    FetchRequestPtr request = NewRequest(TVI_ROOT, family);
    request->ReselectText = text;
    SubmitFetchJob(LocateClassJob, std::move(request), ThreadLevel::InOrder);
}
