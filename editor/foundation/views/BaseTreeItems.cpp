// The tree's items and root: the references that they own and the notifications that they get.
#include "editor/foundation/views/BaseTree.h"
#include "platform/classlib/core/ModuleState.h"

// Gets back the owner and the item exactly as SetTreeNotify registered them. It ends the
// registration itself when the object disconnects or the tree is gone, and calls OnDbNotify only
// on a live tree.
int __stdcall TreeNotifyCallback(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data) {
    ModuleStateGuard moduleState;
    if (event == DbEvent::None) return 0;

    // Holds the object until the call is over, since OnDbNotify may make the tree give up the
    // reference that its item owns.
    const ODBBaseClassPtr held = object;
    auto* tree = static_cast<BaseTree*>(owner);
    // The owner may be a tree that has been destroyed, so the pointer is not used as a tree until
    // this has confirmed it.
    const bool treeIsLive = CWnd::IsLive(tree);
    if (held && (event == DbEvent::Disconnected || !treeIsLive))
        held->SetNotify(false, TreeNotifyCallback, owner, item);
    if (treeIsLive) {
        const CallScope keepAlive(*tree);
        tree->OnDbNotify(held, event, static_cast<HTREEITEM>(item), data);
    }
    return 0;
}

// Callback, tree and item together identify a registration, so ending one takes the same tree and
// item that started it. A null object gives false without a call.
bool SetTreeNotify(bool on, const ODBBaseClassPtr& object, BaseTree& tree, HTREEITEM item) {
    return object && object->SetNotify(on, TreeNotifyCallback, &tree, item);
}

bool RegisterItemNotify(BaseTree& tree, HTREEITEM item) {
    return SetTreeNotify(true, tree.GetItemObject(item), tree, item);
}

bool UnregisterItemNotify(BaseTree& tree, HTREEITEM item) {
    return SetTreeNotify(false, tree.GetItemObject(item), tree, item);
}

void BaseTree::SetRootObject(ODBBaseClassPtr object) {
    // Setting the same object again returns before the notifications are ended, so a root that is
    // being watched stays watched.
    if (object == m_rootObject) return;
    // This has to precede the assignment, while m_rootObject still refers to the object that was
    // registered.
    SetTreeNotify(false, m_rootObject, *this, TVI_ROOT);
    m_rootObject = std::move(object);
}

void BaseTree::WatchRootObject(ODBBaseClassPtr object) {
    SetRootObject(std::move(object));
    // The parameter has been moved from by now, so the registration goes through the member.
    SetTreeNotify(true, m_rootObject, *this, TVI_ROOT);
}

ItemData BaseTree::SafeGetItemData(HTREEITEM item) const {
    // TVI_ROOT is a special value and not the handle of an item, so it must not reach the control.
    return item == TVI_ROOT ? 0 : GetTreeCtrl().GetItemData(item);
}

ODBBaseClassPtr BaseTree::GetItemObject(HTREEITEM item) const {
    const ItemData data = SafeGetItemData(item);
    // The data is tested alone first, so that the text is fetched from the control only for data
    // that passes.
    return IsObjectItem(data) && IsObjectItem(data, GetTreeCtrl().GetItemText(item)) ? ObjectOf(data) : nullptr;
}

int BaseTree::CountSiblings(HTREEITEM item) const {
    if (!item || item == TVI_ROOT) return 0;
    return static_cast<int>(ChildItems(GetTreeCtrl(), GetTreeCtrl().GetParentItem(item)).size());
}

HTREEITEM BaseTree::FindItemWithText(const char* text) const {
    return FindItemByText(GetTreeCtrl(), GetTreeCtrl().GetRootItem(), text);
}

HTREEITEM BaseTree::FindItemWithData(ItemData data) const {
    return FindItemByData(GetTreeCtrl(), GetTreeCtrl().GetRootItem(), data);
}

HTREEITEM BaseTree::GetItemUnderPointer() const {
    // The message carries screen coordinates, while HitTest expects client coordinates.
    CPoint point = GetCurrentMessage()->pt;
    ScreenToClient(&point);
    return GetTreeCtrl().HitTest(point);
}

HTREEITEM BaseTree::InsertNodeItem(const RefreshNode& node, HTREEITEM parent) {
    const HTREEITEM item = GetTreeCtrl().InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, node.text,
                                                    node.image, node.image, 0, 0, static_cast<LPARAM>(node.object),
                                                    parent ? parent : TVI_ROOT, node.insertAfter);
    // No item exists that could take the node's reference over, so it is dropped here; otherwise
    // the object would leak.
    if (!item) {
        AdoptItemData(node.object).Release();
        return nullptr;
    }
    // The control offers to expand an item only if it has a child. The placeholder provides one
    // and carries the node's second object as its data.
    if (node.hasChildren) InsertPlaceholder(item, node.secondObject);
    // The registration contains the item's handle, so it can only be made after the insertion.
    RegisterItemNotify(*this, item);
    return item;
}

bool BaseTree::ReplaceNodeItem(const RefreshNode& node, HTREEITEM item) {
    // The item may have been deleted since the node was made, and the control does not check the handles it is given.
    CTreeCtrl& tree = GetTreeCtrl();
    if (!FindItem(tree, tree.GetRootItem(), /*flat=*/false, [&](HTREEITEM present) { return present == item; })) {
        AdoptItemData(node.object).Release();
        return false;
    }
    // The old object is recognised by the item's present text and data, so it has to go before
    // either is replaced. Registration comes last for the same reason: it looks the new object up
    // through the item.
    GiveUpItemObject(item);
    tree.SetItemText(item, node.text);
    tree.SetItemImage(item, node.image, node.image);
    tree.SetItemData(item, node.object);
    RegisterItemNotify(*this, item);
    return true;
}

void BaseTree::ShowNodeState(const RefreshNode& node, HTREEITEM item) {
    if (node.state != 0) SetStateImageOfItem(GetTreeCtrl(), item, StateImageOf(node.state));
}

void BaseTree::GiveUpItemObject(HTREEITEM item) {
    ReleaseItemObject(item, SafeGetItemData(item));
}

// Takes the data as a parameter because a deletion supplies it in the notification. The adopted
// pointer is a temporary: it keeps the object alive while the notification is ended, and then
// drops the item's reference.
void BaseTree::ReleaseItemObject(HTREEITEM item, ItemData data) {
    if (IsObjectItem(data, GetTreeCtrl().GetItemText(item))) SetTreeNotify(false, AdoptItemData(data), *this, item);
    // Cleared so that a later call for the same item does not release the reference a second time.
    GetTreeCtrl().SetItemData(item, 0);
}

void BaseTree::OnDeleteItem(NMHDR* header, LRESULT* result) {
    *result = 0;
    const TVITEM& deleted = reinterpret_cast<NMTREEVIEW*>(header)->itemOld;
    if (!deleted.hItem) return;
    // The control may give the handle to a new item later, so the held-back selection must not
    // keep it.
    if (deleted.hItem == m_rightClickItem) m_rightClickItem = nullptr;
    ReleaseItemObject(deleted.hItem, static_cast<ItemData>(deleted.lParam));
}

void BaseTree::InsertPlaceholder(HTREEITEM parent, ItemData data) {
    GetTreeCtrl().InsertItem(TVIF_TEXT | TVIF_PARAM, LazyPlaceholderText, 0, 0, 0, 0, static_cast<LPARAM>(data), parent,
                             TVI_LAST);
}

HTREEITEM BaseTree::GetPlaceholder(HTREEITEM item) const {
    const HTREEITEM child = item ? GetTreeCtrl().GetChildItem(item) : nullptr;
    // Only the first child is looked at, and its text is what marks it as the placeholder.
    return child && GetTreeCtrl().GetItemText(child) == LazyPlaceholderText ? child : nullptr;
}

void BaseTree::ExpandItem(HTREEITEM item) {
    if (!item) return;
    // The control announces only an item's first expansion by code.
    NMTREEVIEW expanding{};
    expanding.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), TVN_ITEMEXPANDING};
    expanding.action = TVE_EXPAND;
    expanding.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    expanding.itemNew.hItem = item;
    expanding.itemNew.lParam = static_cast<LPARAM>(SafeGetItemData(item));

    const CallScope keepAlive(*this);
    // The parent gets the same notification that the control would send. A nonzero answer forbids
    // the expansion, so the item is then left collapsed.
    if (GetParent()->SendMessage(WM_NOTIFY, expanding.hdr.idFrom, reinterpret_cast<LPARAM>(&expanding)) == 0) {
        GetTreeCtrl().Expand(item, TVE_EXPAND);
    }
}

void BaseTree::ClearTree() {
    // The control sends TVN_DELETEITEM for each item it removes, and OnDeleteItem gives up the
    // objects there.
    GetTreeCtrl().DeleteAllItems();
    UpdateWindow();
}
