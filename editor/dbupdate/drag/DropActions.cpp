// The choice by rule, and the rules for classes, their members, instances and queries.
#include "editor/dbupdate/drag/DropActions.h"

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "editor/dbupdate/definitions/MethodUpdates.h"
#include "editor/dbupdate/definitions/PropertyUpdates.h"
#include "editor/dbupdate/definitions/QueryUpdates.h"
#include "editor/dbupdate/drag/DragIds.h"
#include "editor/dbupdate/instances/InstanceRenaming.h"
#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/dbupdate/instances/SceneCopies.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/TreeClasses.h"

namespace {

BaseTree* AsLiveTree(CWnd* window) {
    // The payload keeps plain window pointers, so the window must be known to be live before
    // dynamic_cast reads the object.
    return CWnd::IsLive(window) ? dynamic_cast<BaseTree*>(window) : nullptr;
}

// A name that is not known counts as that of another class.
bool AreSameClassName(const char* a, const char* b) {
    return a && b && SafeStrCmp(a, b) == 0;
}

// The class that a method is listed for, which in a methods tree may only have inherited it.
const char* OwningClassName(const Operand& method) {
    const BaseTree* classTree =
        method.tree && method.tree->GetTreeMode() == TreeMode::Methods ? method.tree->GetCompanionTree() : nullptr;
    if (!classTree) return method.ClassName();
    const HTREEITEM selected = classTree->GetSelectedItem();
    // With nothing selected in the class tree, its root stands for the class whose methods are
    // listed.
    const ODBBaseClassPtr cls = classTree->GetItemObject(selected ? selected : classTree->GetTreeCtrl().GetRootItem());
    return cls ? cls->GetName() : nullptr;
}

const char* ListedClassName(const Operand& property) {
    return property.tree ? GetDropTargetClass(property.tree, property.item, property.object) : property.ClassName();
}

}  // namespace

// The tree is null when the view is not a BaseTree, as with a list; the item check in MayStart and
// the routines for trees work on it.
DropAction::DropAction(const DropState& state, CWnd& view, const DroppedData& data, bool blockHeld)
    : DropState(state), m_view(view), m_tree(dynamic_cast<BaseTree*>(&view)), m_data(data), m_blockHeld(blockHeld) {}

bool DropAction::IsSameFamily() const {
    // The payload carries names, so family and class are compared by name and not by object.
    return Payload().familyName == NameOf(FamilyOf(m_targetObject));
}

bool DropAction::IsSameClass() const {
    // The family has to agree as well: a class of the same name in another family is a different
    // class.
    return IsSameFamily() && Payload().className == NameOf(m_targetObject);
}

BaseTree* DropAction::SourceTree() const {
    BaseTree* tree = AsLiveTree(Payload().sourceWindow);
    // The addresses of windows and the handles of items are used again.
    const ItemData dragged = Item().IsFolder() ? Item().folderCode : AsItemData(Item().draggedObject);
    // The item's data is read only once the item is known to be shown. If the tree is gone, or the
    // item now stands for something else, the result is null and the operand goes on without a
    // tree.
    return IsItemShown(tree, Item().sourceItem) && tree->SafeGetItemData(Item().sourceItem) == dragged ? tree : nullptr;
}

BaseTree* DropAction::SourceCompanion() const {
    return AsLiveTree(Payload().companionView);
}

Operand DropAction::SourceOperand() const {
    return {Source(), SourceTree(), Item().sourceItem, m_sourceFolderFlag};
}

bool DropAction::MayStart() const {
    // Refresh nodes are applied while the drop menu is open.
    if (!m_targetObject || (m_targetItem && !IsItemShown(m_tree, m_targetItem))) return false;
    // The routines for other rules work on a single item. Three methods dropped on a class give
    // the message and nothing is changed, while three instances pass.
    if (Payload().items.size() <= 1 || m_rule == DropRule::InstanceOnClass || m_rule == DropRule::QueryOnClass) {
        return true;
    }
    AppMessageBox(IDS_ONLY_ONE_DRAGGED_ITEM);
    return false;
}

// Handles the rules that need a tree as target and leaves the others to CopyOntoAnyView, which
// does not call MayStart itself; both of its callers have done so.
void DropAction::CopyOntoTree() {
    if (!MayStart()) return;
    const char* const text = m_data.text.c_str();
    switch (m_rule) {
        case DropRule::ClassOnClass:
            return CopyClass();
        case DropRule::ClassOnProperty:
            return AddReferenceProperty();
        case DropRule::ClassOnSuperclassPane:
            return AddSuperclass();
        case DropRule::InstanceOnValue:
            return CopyInstanceOntoValue();
        case DropRule::MethodOnClass:
            return CopyMethodToClass(IsSameClass());
        case DropRule::MethodOnMethod:
            return CopyMethodOntoMethod();
        case DropRule::PropertyOnClass:
            return CopyPropertyToClass();
        case DropRule::PropertyOnProperty:
            return CopyPropertyOntoProperty();
        case DropRule::ValueOnValue:
            return CopyValueOntoValue();
        case DropRule::BitmapOnValue:
            return CopyBitmapOntoValue();
        case DropRule::TextOnValue:
            return CopyTextOntoValue();
        case DropRule::TextOnClass:
            return RenameClass(text, m_targetObject.As<ClassData>(), m_blockHeld);
        case DropRule::TextOnMethod:
            RenameMethod(text, m_targetObject, m_blockHeld);
            return;
        case DropRule::TextOnProperty:
            RenameProperty(text, m_targetObject, m_blockHeld);
            return;
        default:
            return CopyOntoAnyView();
    }
}

void DropAction::CopyOntoList(BaseTree* classTree) {
    if (!MayStart()) return;
    if (m_rule == DropRule::QueryOnQuery) {
        CopyQueryOntoQuery();
    } else if (m_rule == DropRule::TextOnQuery) {
        // A list is no class tree, so the caller supplies the one to refresh. The item data of a
        // query list is the query's id.
        RenameQuery(classTree, m_data.text.c_str(), m_targetItemData, m_blockHeld);
    } else {
        CopyOntoAnyView();
    }
}

void DropAction::CopyOntoAnyView() {
    switch (m_rule) {
        case DropRule::InstanceOnClass:
            return CopyInstances();
        case DropRule::InstanceOnInstance:
            return CopyInstanceOntoInstance();
        case DropRule::QueryOnClass:
            return CopyQueries();
        case DropRule::ValueOnInstance:
            return CopyValueOntoInstance();
        case DropRule::BitmapOnClass:
            return NewInstanceFromBitmap(m_data.dib.Get(), m_targetObject, m_blockHeld);
        case DropRule::BitmapOnInstance:
            ReplaceMMContentWithBitmap(m_data.dib.Get(), m_targetObject, m_blockHeld);
            return;
        case DropRule::TextOnInstance:
            SetDataInstanceName(m_data.text.c_str(), m_targetObject, m_blockHeld);
            return;
        // A rule without an entry does nothing and shows no message.
        default:
            return;
    }
}

void DropAction::Move() {
    if (!MayStart()) return;
    // Shows the objection and gives false when source and target are the same class. Moving a
    // query onto its own class thus ends with a message, before MoveQueries can ask for
    // confirmation.
    const auto leavesItsClass = [this](UINT objection) {
        if (IsSameClass()) AppMessageBox(objection);
        return !IsSameClass();
    };
    const auto cls = m_targetObject.As<ClassData>();
    switch (m_rule) {
        case DropRule::ClassOnClass:
            return MoveClass();
        case DropRule::InstanceOnClass:
            if (leavesItsClass(IDS_INSTANCE_MOVE_IN_CLASS)) MoveInstances();
            return;
        case DropRule::QueryOnClass:
            if (leavesItsClass(IDS_QUERY_MOVE_IN_CLASS)) MoveQueries();
            return;
        case DropRule::MethodOnClass:
            if (leavesItsClass(IDS_METHOD_MOVE_IN_CLASS)) MoveMethod(Source(), cls, m_blockHeld);
            return;
        case DropRule::PropertyOnClass:
            if (leavesItsClass(IDS_PROPERTY_MOVE_IN_CLASS)) MoveProperty(Source(), cls, m_blockHeld);
            return;
        default:
            return;
    }
}

void DropAction::CopyClass() {
    const auto source = Source().As<ClassData>();
    const auto target = m_targetObject.As<ClassData>();
    const auto family = FamilyOf(m_targetObject);
    // The order of the tests matters. The reference command wins even at family level, and the
    // family level wins over the comparison of families. Only a copy to a family looks at the
    // command for inheritance.
    if (m_dropCommand == ID_DROP_REFERENCE) {
        AddRefProperty(source, target, m_blockHeld);
    } else if (m_familyLevel) {
        CopyClassToFamily(source, family, /*withInheritance=*/m_dropCommand == ID_DROP_COPY_INHERIT, m_blockHeld);
    } else if (IsSameFamily()) {
        CopyClassDefinition(m_tree, m_targetItem, source, target, family, m_blockHeld);
    } else {
        ReplaceClass(m_tree, m_targetItem, source, target, family, m_blockHeld);
    }
}

void DropAction::MoveClass() {
    const auto source = Source().As<ClassData>();
    // Tested before the level, so a class of another family is refused whether it would go
    // directly under the family or under a class.
    if (!IsSameFamily()) {
        AppMessageBox(IDS_MOVE_ACROSS_FAMILIES);
    } else if (m_familyLevel) {
        MoveClassInFamily(source, FamilyOf(m_targetObject), m_blockHeld);
    } else {
        MoveClassToSubclass(source, m_targetObject.As<ClassData>(), FamilyOf(m_targetObject), m_blockHeld);
    }
}

void DropAction::AddReferenceProperty() {
    // Only a drop on a property itself, and not at family level, replaces that property. Otherwise
    // the target receives an additional reference property to the dragged class.
    if (const auto property = m_targetObject.As<PropertyInfo>(); property && !m_familyLevel) {
        ReplaceRefProperty(Source(), property, m_blockHeld);
    } else {
        AddRefProperty(Source(), m_targetObject, m_blockHeld);
    }
}

void DropAction::AddSuperclass() {
    if (IsSameFamily()) {
        AddSuperClass(m_tree, Source().As<ClassData>(), m_targetObject.As<ClassData>(), m_blockHeld);
    } else {
        AppMessageBox(IDS_INHERITANCE_ACROSS_FAMILIES);
    }
}

void DropAction::CopyInstances() {
    const std::vector<PayloadItem>& items = Payload().items;
    // Duplicates within the class are made without the question that a copy to another class goes
    // through.
    if (IsSameClass()) {
        for (const PayloadItem& item : items) DuplicateDataInstance(&m_view, item.targetObject, m_blockHeld);
        return;
    }
    ForEachConfirmed(IDS_CONFIRM_COPY_INSTANCES, NameOf(m_targetObject), items.size(), [&](size_t index) {
        CopyInstanceToClass(&m_view, items[index].targetObject, m_targetObject, m_blockHeld);
    });
}

// Does not compare the classes again; Move has already turned away a move within one class.
void DropAction::MoveInstances() {
    const std::vector<PayloadItem>& items = Payload().items;
    ForEachConfirmed(IDS_CONFIRM_MOVE_INSTANCES, NameOf(m_targetObject), items.size(), [&](size_t index) {
        MoveDataInstance(&m_view, items[index].targetObject, m_targetObject, m_blockHeld);
    });
}

void DropAction::CopyInstanceOntoInstance() {
    // The target here is an instance, so IsSameClass would compare the payload's class with the
    // instance's own name. The class name therefore comes from the instance, and the target must
    // be one.
    if (Payload().className == m_targetObject.As<DataInstance>()->GetClassName()) {
        CopyInstanceData(&m_view, Source(), m_targetObject, m_blockHeld);
    } else {
        ReplaceDataInstance(&m_view, Source(), m_targetObject, m_blockHeld);
    }
}

void DropAction::CopyQueries() {
    const std::vector<PayloadItem>& items = Payload().items;
    if (IsSameClass()) {
        // The source window of a query is a list, not a tree, so the companion class tree is
        // passed for the refresh. It is null if that tree has been closed.
        DuplicateQuery(SourceCompanion(), Item().queryId, m_targetObject, m_blockHeld);
        return;
    }
    ForEachConfirmed(IDS_CONFIRM_COPY_QUERIES, NameOf(m_targetObject), items.size(), [&](size_t index) {
        CopyQueryToClass(SourceCompanion(), &m_view, items[index].queryId, m_targetObject, m_blockHeld);
    });
}

void DropAction::MoveQueries() {
    const std::vector<PayloadItem>& items = Payload().items;
    ForEachConfirmed(IDS_CONFIRM_MOVE_QUERIES, NameOf(m_targetObject), items.size(), [&](size_t index) {
        MoveQuery(SourceCompanion(), &m_view, items[index].queryId, m_targetObject, m_blockHeld);
    });
}

void DropAction::CopyQueryOntoQuery() {
    // For a query the target object is its class and the item data is its id. Both routines ask
    // the user themselves, and the target's id is no longer valid after they succeed.
    if (Payload().className == NameOf(m_targetObject)) {
        CopyQueryConditions(&m_view, Item().queryId, m_targetItemData);
    } else {
        ReplaceQuery(&m_view, Item().queryId, m_targetItemData, m_targetObject);
    }
}

// The caller decides whether the class is the same, because a drop on a folder of the methods tree
// judges by the class listed there and not by the payload's.
void DropAction::CopyMethodToClass(bool sameClass) {
    const auto copy = sameClass ? DuplicateMethod : CopyMethodsToClass;
    copy(SourceOperand(), m_targetObject.As<ClassData>(), m_blockHeld);
}

void DropAction::CopyMethodOntoMethod() {
    // In a folder the target object is the class itself. If class B lists a method inherited from
    // A and the method is dropped on B's folder, OwningClassName gives B, so the method is
    // duplicated and not copied as from a foreign class.
    if (m_targetInFolder) {
        CopyMethodToClass(AreSameClassName(OwningClassName(SourceOperand()), NameOf(m_targetObject)));
    } else {
        CopyMethodInfo(SourceOperand(), TargetOperand(), m_blockHeld);
    }
}

void DropAction::CopyPropertyToClass() {
    const auto cls = m_targetObject.As<ClassData>();
    // Whether the property belongs to the class is asked of the class, not taken from the
    // payload's class name. A property of another family is ruled out first.
    const bool sameClass = IsSameFamily() && PropertyBelongsToClass(cls, Source().As<PropertyInfo>());
    const auto copy = sameClass ? DuplicateProperty : CopyPropertiesToClass;
    copy(SourceOperand(), cls, m_blockHeld);
}

void DropAction::CopyPropertyOntoProperty() {
    const Operand source = SourceOperand();
    const Operand target = TargetOperand();
    // In a folder the target object is the class and gives its own name; on a property, the class
    // it is listed under is looked up.
    const bool sameClass =
        AreSameClassName(ListedClassName(source), m_targetInFolder ? NameOf(m_targetObject) : ListedClassName(target));
    // In the default display, a property of the same class is added to the display, and one of
    // another class goes through ReplaceProperty.
    if (m_targetFolderCode == FolderCode::DefaultDisplay) {
        if (sameClass) return AddDisplayProperty(Source());
        ReplaceProperty(source, target, m_blockHeld);
    } else if (!sameClass || m_targetParentFolder == ParentFolderKind::None) {
        CopyPropertyInfo(source, target, m_blockHeld);
    } else if (m_targetParentFolder == ParentFolderKind::DisplayProperties) {
        ReplaceDisplayProperty();
    }
}
