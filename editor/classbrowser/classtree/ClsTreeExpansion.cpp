// Expanding fetches a class item's children. Collapsing gives them up again, and keeps a record of what was open.
#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/classtree/ExpandedPathBuffer.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"

namespace {

// The nodes that follow an ExpandByText count on its children being there, and the drain would apply them first.
void FetchAheadOfWaitingNodes(FetchRequestPtr request) {
    WaitForDbThread();
    std::vector<RefreshNode*> waiting;
    while (RefreshNode* node = ClassBrowserQueue.Pop()) waiting.push_back(node);

    SubmitFetchJob(DbFetchSubClasses, std::move(request), ThreadLevel::Immediate);
    WaitForDbThread();
    for (RefreshNode* node : waiting) ClassBrowserQueue.Append(node);
}

}  // namespace

void CClsTree::OnItemExpanding(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    if (change->action == TVE_EXPAND) ExpandSync(change->itemNew.hItem);
    // The drain may also have applied a refill that was waiting.
    *result = !HasItem(change->itemNew.hItem);
}

void CClsTree::OnItemExpanded(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    if (change->action == TVE_COLLAPSE && !IsMethodsPane()) PruneCollapsedItem(change->itemNew.hItem);
}

void CClsTree::ExpandSync(HTREEITEM item) {
    const HTREEITEM placeholder = GetPlaceholder(item);
    if (!placeholder || !CurrentDbThread) return;

    auto request = NewFetchRequest(this, ClassBrowserQueue, GetItemObject(item));
    request->ParentItem = item;
    request->Mode = IsClassPane() ? FetchMode::ClassHierarchy : FetchMode::Superclasses;
    request->PathBuffer = TakePathBuffer(placeholder);
    request->ReselectText = GetCaretText();
    // A class that was added beside the placeholder comes again with the others.
    DeleteChildItems(GetTreeCtrl(), item);

    FetchAheadOfWaitingNodes(std::move(request));
    DrainClassTreeRefreshQueue();
}

void CClsTree::ExpandBelow(HTREEITEM parent) {
    for (const HTREEITEM item : ChildItems(GetTreeCtrl(), parent)) {
        if (!HasItem(item) || !GetTreeCtrl().GetChildItem(item)) continue;
        ExpandItem(item);
        if (HasItem(item)) ExpandBelow(item);
    }
}

void CClsTree::CollapseBelow(HTREEITEM parent) {
    for (const HTREEITEM item : ChildItems(GetTreeCtrl(), parent)) {
        if (!HasItem(item) || !GetTreeCtrl().GetChildItem(item)) continue;
        CollapseBelow(item);
        // The control does not report every collapse by code.
        GetTreeCtrl().Expand(item, TVE_COLLAPSE);
        PruneCollapsedItem(item);
    }
}

void CClsTree::PruneCollapsedItem(HTREEITEM item) {
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM first = tree.GetChildItem(item);
    if (!first || GetPlaceholder(item)) return;

    const HTREEITEM caret = GetSelectedItem();
    const bool hidesCaret = caret ? FindItem(tree, first, /*flat=*/false, [&](HTREEITEM i) { return i == caret; })
                                  : FindItemByText(tree, first, GetCaretText());
    if (hidesCaret) {
        SetCaretText({});
        SelectItemByCode(item);
    }
    // The selection may have brought up a question, under which the tree can change.
    if (!HasItem(item)) return;

    auto record = std::make_unique<ExpandedPathBuffer>();
    RecordChildren(item, 1, *record);
    const std::vector<HTREEITEM> children = ChildItems(tree, item);
    InsertPlaceholder(item, reinterpret_cast<ItemData>(record.release()));
    for (const HTREEITEM child : children) tree.DeleteItem(child);
}

void CClsTree::RecordChildren(HTREEITEM parent, int depth, ExpandedPathBuffer& record) {
    if (const HTREEITEM placeholder = GetPlaceholder(parent)) {
        if (const auto block = TakePathBuffer(placeholder)) record.AppendBlock(*block);
        return;
    }
    for (const HTREEITEM child : ChildItems(GetTreeCtrl(), parent)) {
        record.PushText(depth, GetTreeCtrl().GetItemText(child));
        RecordChildren(child, depth + 1, record);
    }
}

std::unique_ptr<ExpandedPathBuffer> CClsTree::TakePathBuffer(HTREEITEM placeholder) {
    std::unique_ptr<ExpandedPathBuffer> buffer(reinterpret_cast<ExpandedPathBuffer*>(SafeGetItemData(placeholder)));
    GetTreeCtrl().SetItemData(placeholder, 0);
    return buffer;
}
