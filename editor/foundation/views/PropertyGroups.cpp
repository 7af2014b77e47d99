/*
 * Builds and removes two folders below the root item of a property tree: one for the properties of
 * the selected scene objects, one for the objects linked to a single selected one.
 * PostSceneItemGroups queues a node for each, and the two insert functions later apply them,
 * reading the selection at that time. The folder codes stored as item data are how
 * DeleteSceneItemGroups finds the folders again. The other functions pick out default display
 * properties and move the selection when an item above it collapses.
 */
#include "editor/foundation/views/PropertyGroups.h"

#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"

namespace {

HTREEITEM AppendItem(CTreeCtrl& tree, HTREEITEM parent, const CString& text, int image, ItemData data) {
    const HTREEITEM item = tree.InsertItem(text, image, image, parent);
    tree.SetItemData(item, data);
    return item;
}

CString WidgetGroupTitle(BasePropTree& tree) {
    const SelectionList& selection = tree.GetSceneSelection();
    // The background caption is possible only in a SceneClass window; in other modes the title
    // ends with the caption of the selection.
    const bool showsBackground =
        tree.GetOwnerMode() == WindowMode::SceneClass && !selection.ForEach(IdDiffers, kBackgroundObjectId);
    return LoadText(IDS_WIDGET_PROPERTIES) +
           (showsBackground ? LoadText(IDS_BACKGROUND_OBJECT) : selection.GetCaption(*GetQuildoc()->GetAppProp()));
}

// Below the sections of the entry's path, which are made as they are needed.
void InsertWidgetProperty(CTreeCtrl& tree, HTREEITEM group, const K7PropertyEntry& entry) {
    std::optional<LabelParts> label = SplitPropertyLabel(entry.text);
    // Text that does not split into a name and a value gets no item.
    if (!label) return;

    HTREEITEM parent = group;
    // Each pass takes one section off the front of the name and goes one level down. For "a.b.c"
    // it finds or makes a, then b below it, and leaves c as the name of the property.
    for (int dot; (dot = label->name.Find('.')) >= 0; label->name = label->name.Mid(dot + 1)) {
        const CString section = label->name.Left(dot);
        // The search is flat so that only sections directly below this parent match, and not one
        // of the same name deeper down.
        const HTREEITEM present = FindItemByText(tree, tree.GetChildItem(parent), section, /*flat=*/true);
        parent = present ? present : AppendItem(tree, parent, section, ItemImage::Folder, FolderCode::WidgetGroup);
    }
    AppendItem(tree, parent, PropertyLabel(label->name, label->value), entry.image, FolderCode::WidgetProperty);
}

}  // namespace

std::vector<SmartRef<PropertyInfo>> DefaultDisplayPropertiesAmong(
    const SmartRef<KeyedCollection<PropertyInfo>>& properties, const char* familyName, const char* className) {
    std::vector<SmartRef<PropertyInfo>> shown;
    const DefaultPropertyList* defaults = GetDefaultProperties(familyName, className);
    if (!defaults || !properties) return shown;
    for (const CDefaultProperty& entry : *defaults) {
        if (!entry.shown) continue;
        // A default that the class does not have among its properties is passed over.
        if (const auto property = properties->Find(entry.name.c_str())) shown.push_back(property);
    }
    return shown;
}

void PostSceneItemGroups(RefreshQueue& queue, CWnd* tree, HTREEITEM parent) {
    const auto post = [&](NodeAction action, ItemData folderCode) {
        RefreshNode* node = queue.MakeNode(tree, parent, action);
        node->image = ItemImage::Folder;
        node->object = folderCode;
        queue.Append(node);
    };
    // Items are appended at the end of their parent, so posting this node first puts the widget
    // group above the linked group.
    post(NodeAction::InsertWidgetProperties, FolderCode::WidgetGroup);
    post(NodeAction::InsertLinkedProperties, FolderCode::LinkedGroup);
}

void InsertWidgetGroup(BasePropTree& tree, const RefreshNode& node) {
    CTreeCtrl& control = tree.GetTreeCtrl();
    // The tree may have been rebuilt since the node was posted, in which case its item is no
    // longer the root. The null test is needed as well, since an empty tree has a null root that a
    // null item would equal.
    if (!node.item || node.item != control.GetRootItem()) return;

    const HTREEITEM group = AppendItem(control, node.item, WidgetGroupTitle(tree), node.image, FolderCode::WidgetGroup);
    const std::vector<DWORD> ids(tree.GetSceneSelection().begin(), tree.GetSceneSelection().end());
    for (const K7PropertyEntry& entry : GetK7Properties(ids)) InsertWidgetProperty(control, group, entry);
    // An item without children cannot be expanded, so this follows the insertions.
    control.Expand(group, TVE_EXPAND);
}

void InsertLinkedGroup(BasePropTree& tree, const RefreshNode& node) {
    CTreeCtrl& control = tree.GetTreeCtrl();
    const SelectionList& selection = tree.GetSceneSelection();
    const CScene* scene = GetQuildoc()->GetActiveScene();
    // Links are shown for one object only, so a multiple selection gets no group, nor does a tree
    // without an active scene.
    if (!node.item || node.item != control.GetRootItem() || selection.IsMultiple() || !scene) return;

    std::vector<std::string> names;
    if (const CAnchor* anchor = scene->GetAnchor(selection.GetFirst())) anchor->GetLinkedObjects(names);
    // Checked before the folder is made, so that an object without links does not get an empty
    // one.
    if (names.empty()) return;

    const CString title = LoadText(IDS_LINKED_PROPERTIES) + selection.GetCaption(*GetQuildoc()->GetAppProp());
    const HTREEITEM group = AppendItem(control, node.item, title, node.image, FolderCode::LinkedGroup);
    for (const std::string& name : names) {
        AppendItem(control, group, name, ItemImage::SceneObject, FolderCode::LinkedObject);
    }
}

void DeleteSceneItemGroups(BasePropTree& tree) {
    CTreeCtrl& control = tree.GetTreeCtrl();
    // The loop runs over a list of the children and does not step from item to item, so deleting
    // the current one does not break the walk.
    for (const HTREEITEM item : ChildItems(control, control.GetRootItem())) {
        const ItemData data = control.GetItemData(item);
        if (data == FolderCode::WidgetGroup || data == FolderCode::LinkedGroup) control.DeleteItem(item);
    }
}

void SelectCollapsedItem(BasePropTree& tree, const NMTREEVIEW& expanded) {
    // TVE_TOGGLE is the collapse and expand bits together, so the mask drops additional flags: a
    // collapse with TVE_COLLAPSERESET, 0x8001, becomes 1 and still counts as a collapse.
    if (tree.GetTreeMode() != TreeMode::MainProperties || (expanded.action & TVE_TOGGLE) != TVE_COLLAPSE) return;

    const CTreeCtrl& control = tree.GetTreeCtrl();
    const HTREEITEM caret = tree.GetSelectedItem();
    const CString& caretText = tree.GetCaretText();
    // While there is a caret item, only that item matches. Without one, the remembered text stands
    // in for it, and an empty text matches nothing.
    const auto wasSelected = [&](HTREEITEM item) {
        return caret ? item == caret : !caretText.IsEmpty() && control.GetItemText(item) == caretText;
    };
    const HTREEITEM collapsed = expanded.itemNew.hItem;
    // The search starts at the first child, so collapsing the selected item itself changes
    // nothing.
    if (FindItem(control, control.GetChildItem(collapsed), /*flat=*/false, wasSelected))
        tree.SelectItemByCode(collapsed);
}
