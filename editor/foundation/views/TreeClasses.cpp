/*
 * Works out which class or object a tree item stands for, from the items around it or from the
 * tree in the other pane. GetDropTargetClass takes a class as it is; for a property in a class
 * inspector it goes through ClassListedAbove, which climbs the parents until an image marks a
 * class or content. GetCaretParentObject reads the parent item and turns to the companion's caret
 * only at the top level.
 */
#include "editor/foundation/views/TreeClasses.h"

#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/database/Database.h"

namespace {

// Judges by the image alone, so an item with one of the content images ends the climb in
// ClassItemAbove just as a class does.
bool ShowsClassOrContent(int image) {
    return image == ItemImage::Class || image == ItemImage::Picture || image == ItemImage::Video ||
           image == ItemImage::Audio || image == ItemImage::OleObject;
}

// The nearest item above this one that stands for a class, or else the tree's first.
ODBBaseClassPtr ClassItemAbove(const CTreeCtrl& tree, HTREEITEM item) {
    HTREEITEM ancestor = item ? tree.GetParentItem(item) : nullptr;
    while (ancestor && !ShowsClassOrContent(GetImageOfItem(tree, ancestor))) ancestor = tree.GetParentItem(ancestor);
    return ObjectOf(tree.GetItemData(ancestor ? ancestor : tree.GetRootItem()));
}

SmartRef<ClassData> ClassListedAbove(BaseTree& view, HTREEITEM item) {
    ODBBaseClassPtr owner;
    if (view.GetTreeMode() == TreeMode::MainProperties) {
        owner = ClassItemAbove(view.GetTreeCtrl(), item ? item : view.GetSelectedItem());
    } else if (view.GetTreeMode() == TreeMode::CompanionProperties) {
        // The companion's own item plays no part here: the climb starts from the parent of the
        // main tree's caret item.
        if (const BaseTree* main = view.GetCompanionTree()) {
            owner = ClassItemAbove(main->GetTreeCtrl(), main->GetSelectedItem());
        }
    }
    // The climb may have ended at a property with a content image, and then its GetClassData gives
    // the class. In any other tree mode the owner is still empty.
    const auto property = owner.As<PropertyInfo>();
    return property ? property->GetClassData() : owner.As<ClassData>();
}

}  // namespace

const char* GetDropTargetClass(BaseTree* view, HTREEITEM item, const ODBBaseClassPtr& object,
                               SmartRef<ClassData>* cls) {
    SmartRef<ClassData> found = object.As<ClassData>();
    const char* name = nullptr;
    if (const auto property = view ? object.As<PropertyInfo>() : nullptr) {
        if (IsClassInspector(view->GetOwnerMode())) {
            found = ClassListedAbove(*view, item);
        } else {
            found = property->GetCls();
            name = property->GetClassName();
        }
    }
    if (cls) *cls = found;
    // For a class, and for a property in a class inspector, the name is still null and comes from
    // the class found. Otherwise the property's own class name counts, even if GetCls gave no
    // class.
    return !name && found ? found->GetName() : name;
}

ODBBaseClassPtr GetCompanionCaretObject(BaseTree& view) {
    const BaseTree* companion = view.GetCompanionTree();
    return companion ? ObjectOf(companion->GetSelectedItemData()) : nullptr;
}

// `fromCompanion` is written only when an object is returned, so after a null result it still
// holds the caller's value.
ODBBaseClassPtr GetCaretParentObject(BaseTree& view, const SmartRef<ClassData>& cls, bool* fromCompanion) {
    const HTREEITEM caret = view.GetSelectedItem();
    if (!caret) return nullptr;

    if (const HTREEITEM parent = view.GetTreeCtrl().GetParentItem(caret)) {
        const ODBBaseClassPtr object = ObjectOf(view.SafeGetItemData(parent));
        if (object && fromCompanion) *fromCompanion = false;
        return object;
    }
    const ODBBaseClassPtr shown = GetCompanionCaretObject(view);
    if (!shown) return shown;
    if (!cls || FindSuperClass(shown.As<ClassData>(), cls->GetName()) != cls) return nullptr;
    if (fromCompanion) *fromCompanion = true;
    return shown;
}
