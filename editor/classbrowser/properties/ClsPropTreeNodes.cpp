// Applying the nodes that the jobs and the notifications post for the tree.
#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/fetch/LocateClassJob.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/picture/DibView.h"

void CClsPropTree::ApplyPropTreeRefreshNode(RefreshNode& node) {
    switch (node.action) {
        case NodeAction::Insert:
            if (node.item != TVI_ROOT && !IsItemShown(this, node.item)) return ReleasePropTreeNode(node);
            return ShowNodeState(node, InsertNodeItem(node, node.item));
        case NodeAction::InsertUnderText:
            return InsertIntoGroup(node);
        case NodeAction::InsertDisplayGroup:
            return InsertDisplayGroup(node);
        case NodeAction::InsertWidgetProperties:
            return InsertWidgetGroup(*this, node);
        case NodeAction::InsertLinkedProperties:
            return InsertLinkedGroup(*this, node);
        case NodeAction::Replace:
            if (ReplaceNodeItem(node, node.item)) ShowNodeState(node, node.item);
            return;
        case NodeAction::RefreshByObject:
            return RefreshItem(node);
        case NodeAction::ExpandByText:
            return ExpandItem(FindItemWithText(node.text));
        case NodeAction::SelectByText:
            return SelectByText(node);
        case NodeAction::Refill:
            return SaveRestoreSelection(/*remember=*/false, ThreadLevel::InOrder);
        case NodeAction::CloseWindow:
            Frame().DestroyWindow();
            return;
        default:
            return ReleasePropTreeNode(node);
    }
}

// The search starts at the fetch's own item, because the group of a reference can have the same text as another.
void CClsPropTree::InsertIntoGroup(const RefreshNode& node) {
    const HTREEITEM first = IsItemShown(this, node.item) ? node.item : GetTreeCtrl().GetRootItem();
    if (const HTREEITEM group = FindItemByText(GetTreeCtrl(), first, node.secondText)) {
        InsertNodeItem(node, group);
    } else {
        AdoptItemData(node.object).Release();
    }
}

void CClsPropTree::InsertDisplayGroup(const RefreshNode& node) {
    const ODBBaseClassPtr database = AdoptItemData(node.state);
    if (!IsItemShown(this, node.item)) return;
    if (const HTREEITEM group = InsertNodeItem(node, node.item)) SetTreeNotify(true, database, *this, group);
}

// A property can have several items, each with a node of its own.
void CClsPropTree::RefreshItem(const RefreshNode& node) {
    const bool stillShown = IsItemShown(this, node.item) && SafeGetItemData(node.item) == node.object;
    const HTREEITEM item = stillShown ? node.item : FindItemWithData(node.object);
    if (!ReplaceNodeItem(node, item)) return;
    GetTreeCtrl().Expand(item, TVE_COLLAPSE | TVE_COLLAPSERESET);
    DeleteChildItems(GetTreeCtrl(), item);
    if (node.hasChildren) InsertPlaceholder(item);
    ShowNodeState(node, item);
}

void CClsPropTree::SelectByText(const RefreshNode& node) {
    // The first item with the text need not be the one that is selected already.
    if (node.text.IsEmpty() || node.text == GetTreeCtrl().GetItemText(GetSelectedItem())) return;
    if (const HTREEITEM item = FindItemWithText(node.text)) {
        SelectItemByCode(item);
    } else {
        LocateInFamily(*this, node, ClsPropTreeQueue);
    }
}

void ApplyPictureRefreshNode(RefreshNode& node) {
    if (auto* view = dynamic_cast<DibView*>(node.control); view && node.action == NodeAction::ShowPicture) {
        view->SetDib(reinterpret_cast<HGLOBAL>(node.object), InspectorOf(*view)->GetMainTree());
    }
    ReleasePropTreeNode(node);
}

void ReleasePropTreeNode(RefreshNode& node) {
    switch (node.action) {
        case NodeAction::Insert:
        case NodeAction::InsertUnderText:
        case NodeAction::Replace:
        case NodeAction::RefreshByObject:
            return AdoptItemData(node.object).Release();
        case NodeAction::InsertDisplayGroup:
            return AdoptItemData(node.state).Release();
        case NodeAction::ShowPicture:
            ::GlobalFree(reinterpret_cast<HGLOBAL>(node.object));
            return;
        default:
            return;
    }
}
