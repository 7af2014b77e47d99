#include "editor/dbupdate/definitions/DefaultDisplay.h"

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/playercore/DefaultProperties.h"

namespace {

SmartRef<ClassData> ClassOfOwner(const ODBBaseClassPtr& owner) {
    const auto instance = owner.As<DataInstance>();
    return instance ? instance->GetCls() : owner.As<ClassData>();
}

void StoreFolder(BaseTree& tree, HTREEITEM folder, ClassData& cls) {
    std::vector<SmartRef<PropertyInfo>> properties;
    for (const HTREEITEM item : ChildItems(tree.GetTreeCtrl(), folder)) {
        if (auto property = tree.GetItemObject(item).As<PropertyInfo>()) properties.push_back(std::move(property));
    }
    SetDefaultProperties(properties, cls.GetName());
}

}  // namespace

bool IsDefaultDisplayItem(const CTreeCtrl& tree, HTREEITEM item) {
    return GetParentFolderKind(tree, item) == ParentFolderKind::DisplayProperties;
}

bool AddDefaultDisplayProperties(BaseTree& tree, HTREEITEM folder, SmartRef<PropertyInfo> property,
                                 ODBBaseClassPtr owner) {
    const auto cls = ClassOfOwner(owner);
    if (!cls || !property || !folder) return false;

    CTreeCtrl& control = tree.GetTreeCtrl();
    const HTREEITEM listed = FindItemByData(control, control.GetChildItem(folder), AsItemData(property), /*flat=*/true);
    if (listed) {
        if (control.GetItemState(folder, TVIS_EXPANDED) & TVIS_EXPANDED) {
            tree.SelectItemByCode(listed);
            control.EnsureVisible(listed);
        }
        return false;
    }
    InsertPropertyItem(tree, folder, nullptr, property, /*withValue=*/owner.Kind() == ObjectKind::DataInstance);
    StoreFolder(tree, folder, *cls);
    return true;
}

bool RemoveDefaultDisplayProperty(BaseTree& tree, HTREEITEM item) {
    if (!tree.GetItemObject(item)) return false;
    if (tree.CountSiblings(item) == 1) {
        AppMessageBox(IDS_LAST_DISPLAY_PROPERTY);
        return false;
    }
    CTreeCtrl& control = tree.GetTreeCtrl();
    const auto cls = ClassOfOwner(tree.GetItemObject(control.GetRootItem()));
    if (!cls) return false;

    const HTREEITEM folder = control.GetParentItem(item);
    control.DeleteItem(item);
    StoreFolder(tree, folder, *cls);
    return true;
}

bool ConfirmAndRemoveDefaultDisplayProperty(BaseTree& tree, HTREEITEM item) {
    // Refresh nodes are applied while the question is open.
    return IsUpdateConfirmed(IDS_CONFIRM_REMOVE_DISPLAY_PROPERTY) && IsItemShown(&tree, item) &&
           RemoveDefaultDisplayProperty(tree, item);
}

bool ReplaceDefaultDisplayProperty(BaseTree& tree, HTREEITEM item, SmartRef<PropertyInfo> property) {
    CTreeCtrl& control = tree.GetTreeCtrl();
    const HTREEITEM folder = item ? control.GetParentItem(item) : nullptr;
    const ODBBaseClassPtr owner = folder ? tree.GetItemObject(control.GetParentItem(folder)) : nullptr;
    const auto cls = ClassOfOwner(owner);
    if (!cls || !property) return false;

    InsertPropertyItem(tree, folder, item, property, /*withValue=*/owner.Kind() == ObjectKind::DataInstance);
    control.DeleteItem(item);
    StoreFolder(tree, folder, *cls);
    return true;
}

void InsertPropertyItem(BaseTree& tree, HTREEITEM parent, HTREEITEM insertAfter, SmartRef<PropertyInfo> property,
                        bool withValue) {
    if (!property) return;
    RefreshNode node;
    node.text = withValue ? PropertyLabel(property->GetName(), property->GetValueAsString())
                          : PropertyItemLabel(*property, /*valueView=*/false);
    node.image = GetObjectImageIndex(property, withValue);
    node.hasChildren = property->IsType(DbType::Object);
    node.insertAfter = insertAfter ? insertAfter : TVI_LAST;
    node.object = RetainAsItemData(property);
    tree.InsertNodeItem(node, parent);
    tree.GetTreeCtrl().EnsureVisible(parent);
    tree.UpdateWindow();
}
