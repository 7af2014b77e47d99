// Applying what the database jobs have posted.
#include "editor/classbrowser/ClsTree.h"
#include "editor/dbupdate/fetch/LocateClassJob.h"

namespace {

bool IsInsertInto(const RefreshNode& node, const CWnd* tree) {
    return node.control == tree && node.action == NodeAction::Insert;
}

// Takes the inserts that follow along, since the control would lay itself out anew after each.
void ApplyRunOfInserts(CClsTree& tree, RefreshNode& first) {
    tree.SetRedraw(FALSE);
    tree.ApplyRefreshNode(first);
    while (RefreshNode* node = ClassBrowserQueue.Pop()) {
        if (!IsInsertInto(*node, &tree)) {
            ClassBrowserQueue.PushFront(node);
            break;
        }
        tree.ApplyRefreshNode(*node);
        ClassBrowserQueue.FreeNode(node);
    }
    tree.SetRedraw(TRUE);
    tree.Invalidate();
}

}  // namespace

void ApplyClassTreeRefreshNode(RefreshNode& node) {
    auto* tree = dynamic_cast<CClsTree*>(node.control);
    if (!tree) return ReleaseClassTreeNodeObject(node);
    // Turning redrawing back on would show a hidden window.
    if (IsInsertInto(node, tree) && tree->IsWindowVisible()) return ApplyRunOfInserts(*tree, node);
    tree->ApplyRefreshNode(node);
}

void CClsTree::ApplyRefreshNode(RefreshNode& node) {
    CTreeCtrl& tree = GetTreeCtrl();
    switch (node.action) {
        case NodeAction::Insert:
            return ShowNodeState(node, InsertFetchedItem(node, node.item));
        case NodeAction::InsertUnderText:
            return ShowNodeState(node, InsertFetchedItem(node, FindItemWithText(node.secondText)));
        case NodeAction::Replace:
            return ReplaceFetchedItem(node, node.item);
        case NodeAction::RefreshByObject:
            return ReplaceFetchedItem(node, FindItemWithData(node.object));
        case NodeAction::InsertWatched:
        case NodeAction::ReplaceWatched:
            return ApplyWatchingNode(node);
        case NodeAction::ExpandByText:
            return ExpandItem(FindItemWithText(node.text));
        case NodeAction::SelectByText:
            return SelectFetchedItem(node);
        case NodeAction::EditLabelByText:
            return BeginRenaming(FindItemWithText(node.text));
        case NodeAction::Delete:
            if (HasItem(node.item)) tree.DeleteItem(node.item);
            return;
        case NodeAction::DeleteByText:
            tree.DeleteItem(FindItemWithText(node.text));
            return;
        case NodeAction::DeleteAll:
            tree.DeleteAllItems();
            return;
        case NodeAction::MarkInherited:
            if (HasItem(node.item)) SetStateImageOfItem(tree, node.item, StateImage::Inherited);
            return;
        case NodeAction::OpenFile:
            ::ShellExecute(nullptr, "open", node.text, nullptr, nullptr, SW_SHOWNORMAL);
            return;
        default:
            return ReleaseClassTreeNodeObject(node);
    }
}

HTREEITEM CClsTree::InsertFetchedItem(RefreshNode& node, HTREEITEM parent) {
    if (parent != TVI_ROOT && !HasItem(parent)) {
        ReleaseClassTreeNodeObject(node);
        return nullptr;
    }
    const HTREEITEM item = InsertNodeItem(node, parent);
    if (item) m_fetchedItems.insert(item);
    return item;
}

void CClsTree::ReplaceFetchedItem(RefreshNode& node, HTREEITEM item) {
    if (!HasItem(item)) return ReleaseClassTreeNodeObject(node);
    ReplaceNodeItem(node, item);
    ShowNodeState(node, item);
    if (node.action == NodeAction::ReplaceWatched) return;
    DeleteChildItems(GetTreeCtrl(), item);
    if (node.hasChildren) InsertPlaceholder(item, node.secondObject);
}

void CClsTree::ApplyWatchingNode(RefreshNode& node) {
    const ODBBaseClassPtr watched = AdoptItemData(std::exchange(node.state, 0));
    const bool inserts = node.action == NodeAction::InsertWatched;
    if (!inserts) ReplaceFetchedItem(node, node.item);
    const HTREEITEM item = inserts ? InsertFetchedItem(node, node.item) : node.item;
    if (HasItem(item)) SetTreeNotify(true, watched, *this, item);
}

void CClsTree::SelectFetchedItem(const RefreshNode& node) {
    // Selecting the caret item again would scroll away from what has just been expanded.
    if (node.text.IsEmpty() || node.text == GetTreeCtrl().GetItemText(GetSelectedItem())) return;
    if (const HTREEITEM item = FindItemWithText(node.text)) {
        SelectItemByCode(item);
    } else {
        LocateInFamily(*this, node, ClassBrowserQueue);
    }
}
