/*
 * Reads, searches and changes the items of a tree control, and keeps no state between calls.
 * ChildItems lists the children for deletion and collection. FindItem is the one recursive walk,
 * and the searches by text, data and property differ in the test and the starting item they hand
 * to it.
 */
#include "editor/foundation/views/TreeItems.h"

#include "platform/database/Database.h"

namespace {

// TVIS_STATEIMAGEMASK covers bits 12 to 15 of an item's state, so state image 2 is stored as
// 0x2000 and 15 is the highest that fits.
constexpr int kStateImageShift = 12;

}  // namespace

std::vector<HTREEITEM> ChildItems(const CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<HTREEITEM> children;
    HTREEITEM child = !parent || parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
    for (; child; child = tree.GetNextSiblingItem(child)) children.push_back(child);
    return children;
}

void DeleteChildItems(CTreeCtrl& tree, HTREEITEM parent) {
    // ChildItems takes null for the top level, so without this test a missing parent would empty
    // the whole tree.
    if (!parent) return;
    for (const HTREEITEM child : ChildItems(tree, parent)) tree.DeleteItem(child);
}

void CollectChildObjects(const CTreeCtrl& tree, HTREEITEM parent, std::vector<ODBBaseClassPtr>& objects) {
    // A null parent adds nothing; TVI_ROOT is the way to ask for the top-level items.
    if (!parent) return;
    for (const HTREEITEM child : ChildItems(tree, parent)) objects.push_back(ObjectOf(tree.GetItemData(child)));
}

// If A has the children B and C and is followed by D, a walk from A meets A, B, C, D, and a flat
// one just A and D.
HTREEITEM FindItem(const CTreeCtrl& tree, HTREEITEM first, bool flat, const std::function<bool(HTREEITEM)>& matches) {
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (matches(item)) return item;
        if (const HTREEITEM below = flat ? nullptr : FindItem(tree, tree.GetChildItem(item), flat, matches))
            return below;
    }
    return nullptr;
}

HTREEITEM FindItemByText(const CTreeCtrl& tree, HTREEITEM first, const char* text, bool flat, HTREEITEM after) {
    return FindItem(tree, first, flat, [&](HTREEITEM item) {
        // `after` is captured by reference and so keeps its state through the recursion. Nothing
        // matches until the walk reaches that item, which clears it but is itself refused. If the
        // walk never gets there, the result is null.
        if (!after) return tree.GetItemText(item) == text;
        if (item == after) after = nullptr;
        return false;
    });
}

HTREEITEM FindItemByData(const CTreeCtrl& tree, HTREEITEM first, ItemData data, bool flat) {
    return FindItem(tree, first, flat, [&](HTREEITEM item) { return tree.GetItemData(item) == data; });
}

HTREEITEM FindPropertyItem(const CTreeCtrl& tree, HTREEITEM parent, const SmartRef<PropertyInfo>& property) {
    if (!parent || !property) return nullptr;
    // The label is built from the property's present value, so an item that still shows an older
    // value is not found.
    const CString label = PropertyLabel(property->GetName(), property->GetValueAsString());
    return FindItemByText(tree, tree.GetChildItem(parent), label, /*flat=*/true);
}

int GetImageOfItem(const CTreeCtrl& tree, HTREEITEM item) {
    int image = 0;
    int selectedImage = 0;
    tree.GetItemImage(item, image, selectedImage);
    return image;
}

int GetStateImageOfItem(const CTreeCtrl& tree, HTREEITEM item) {
    return static_cast<int>((tree.GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> kStateImageShift);
}

void SetStateImageOfItem(CTreeCtrl& tree, HTREEITEM item, int stateImage) {
    // The mask confines the write to the state image bits, so selection and expansion stay as they
    // are.
    tree.SetItemState(item, static_cast<UINT>(stateImage) << kStateImageShift, TVIS_STATEIMAGEMASK);
}

ParentFolderKind GetParentFolderKind(const CTreeCtrl& tree, HTREEITEM item) {
    // A null item takes the code None and ends in the default case.
    switch (item ? tree.GetItemData(tree.GetParentItem(item)) : ItemData{FolderCode::None}) {
        case FolderCode::DefaultDisplay:
        case FolderCode::Display:
            return ParentFolderKind::DisplayProperties;
        case FolderCode::WidgetGroup:
            return ParentFolderKind::WidgetProperties;
        default:
            return ParentFolderKind::None;
    }
}
