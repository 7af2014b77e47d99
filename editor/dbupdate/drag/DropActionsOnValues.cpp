// The rules whose source or target is a property value, a widget property or a folder of display properties.
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/definitions/DefaultDisplay.h"
#include "editor/dbupdate/drag/DragIds.h"
#include "editor/dbupdate/drag/DropActions.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/dbupdate/values/WidgetItemUpdates.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"

namespace {

// The instance's property that has the name of `model`, or else its first one of that type.
SmartRef<PropertyInfo> FindMatchingProperty(const SmartRef<DataInstance>& instance,
                                            const SmartRef<PropertyInfo>& model) {
    // A null instance or model leaves the list null, so callers can pass the unchecked result of
    // As or PropertyBehind and get null back.
    const auto properties =
        instance && model ? instance->GetProperties(/*inherited=*/true, kInstanceProperty) : nullptr;
    if (!properties) return nullptr;
    // The name wins even when the types differ, since types are compared just in the loop below.
    // For a model Price of type Float, a String property Price is returned before a Float property
    // Cost is looked at.
    if (const auto namesake = properties->Find(model->GetName())) return namesake;
    for (const auto& property : properties) {
        if (property->GetType() == model->GetType()) return property;
    }
    return nullptr;
}

}  // namespace

// Needs a tree, since m_tree is dereferenced and is null for a list. Both callers come here after
// they have found the target to be a Display folder. If the scope does not get the update, nothing
// is written.
void DropAction::AddDisplayProperty(const ODBBaseClassPtr& property) {
    const DbUpdateScope update(m_blockHeld);
    if (update) AddDefaultDisplayProperties(*m_tree, m_targetItem, property.As<PropertyInfo>(), m_targetObject);
}

void DropAction::ReplaceDisplayProperty() {
    const DbUpdateScope update(m_blockHeld);
    if (update) ReplaceDefaultDisplayProperty(*m_tree, m_targetItem, Source().As<PropertyInfo>());
}

// The target is the collection, and the dragged item may itself be one, in which case it goes over
// as a whole instead of as a single object. The result lets CopyInstanceOntoValue try something
// else when nothing was stored.
bool DropAction::AddToCollection() {
    const auto collection = PropertyBehind(m_targetObject);
    return Item().isCollection ? AddCollectionToProperty(m_tree, m_targetItem, Source(), collection, m_blockHeld)
                               : AddObjectToCollection(Source(), collection, m_blockHeld);
}

void DropAction::CopyInstanceOntoValue() {
    // An instance has no meaning for a widget property, so such a drop ends without any change.
    if (IsWidgetPropertyDrop()) return;
    if (m_targetInFolder) return CopyInstanceOntoFolder();

    // A property of object type takes the instance as a reference, or as a further member if it is
    // a collection. When that stores nothing, control falls through to the copy of a matching
    // value.
    if (const auto target = PropertyBehind(m_targetObject); target && target->IsType(DbType::Object)) {
        const bool stored =
            m_targetIsReference
                ? AddToCollection()
                : SetReferenceFromDrop(m_tree, m_targetItem, Source().As<DataInstance>(), target, m_blockHeld);
        if (stored) return;
    }
    // Also reached for plain types: an instance dropped on a Float property Price offers the value
    // of its own Price, or else of its first Float property.
    CopyMatchingValueOfInstance();
}

void DropAction::CopyMatchingValueOfInstance() {
    const auto property = FindMatchingProperty(Source().As<DataInstance>(), PropertyBehind(m_targetObject));
    // The match comes before the question because the question names the property that was found.
    // Without a match nothing is asked or written.
    if (property && IsUpdateConfirmed(IDS_CONFIRM_VALUE_FROM_INSTANCE, property->GetName(), NameOf(Source()))) {
        CopyValueToProperty(m_tree, m_targetItem, property, m_targetObject, m_blockHeld);
    }
}

void DropAction::CopyInstanceOntoFolder() {
    const ODBBaseClassPtr& dragged = Item().draggedObject;
    // A reference is offered as the instance it refers to, so Source() is that instance while
    // draggedObject is still the property that was picked up. That property is what a Display
    // folder can take.
    if (m_targetFolderCode == FolderCode::Display && !m_sourceFolderFlag && dragged.Kind() == ObjectKind::Property) {
        const auto owner = OwnerOfValue(dragged);
        if (!owner) return;
        // Owner and target are compared by name. If the names differ, the drop is handled below as
        // a copy of the instance's values to the folder's members.
        if (SafeStrCmp(owner->GetName(), NameOf(m_targetObject)) == 0) return AddDisplayProperty(dragged);
    }
    CopyInstanceValuesToProperties(m_tree, m_targetItem, Source().As<DataInstance>(), TargetOperand().Members(),
                                   m_blockHeld);
}

void DropAction::CopyValueOntoInstance() {
    if (IsWidgetPropertyDrop()) return;
    const auto instance = m_targetObject.As<DataInstance>();
    // A dragged folder stands for several values, so its members go over together, without the
    // search for one matching property below.
    if (m_sourceFolderFlag) {
        CopyValuesToInstance(m_tree, m_targetItem, instance, SourceOperand().Members(), m_blockHeld);
        return;
    }
    const auto property = FindMatchingProperty(instance, PropertyBehind(Source()));
    if (property && IsUpdateConfirmed(IDS_CONFIRM_VALUE_TO_INSTANCE, property->GetName(), instance->GetName())) {
        CopyValueToInstanceProperty(m_tree, m_targetItem, Source(), property, m_blockHeld);
    }
}

void DropAction::CopyValueOntoValue() {
    // The order of these tests matters: widget properties are sorted out in CopySingleValue and
    // must not reach the folder or collection rules, and a folder on either side takes precedence
    // over a target that is a collection.
    if (IsWidgetPropertyDrop()) return CopySingleValue();
    if (m_sourceFolderFlag || m_targetInFolder) return CopyValuesOfFolder();
    if (!m_targetIsReference) return CopySingleValue();

    // The target is a collection here, so the value becomes a new member instead of replacing
    // something. The result is ignored because there is no other rule to try.
    if (GetDraggedValueType(Item()) == GetPropertyType(m_targetObject)) {
        AddToCollection();
    } else {
        AppMessageBox(IDS_VALUE_TYPES_DIFFER);
    }
}

// The first case that fits decides, and types are compared just in the last one. A widget source
// is read from its tree item rather than from a database object, so those two cases come first and
// do without Source().
void DropAction::CopySingleValue() {
    const bool fromWidget = m_sourceFolderCode == FolderCode::WidgetProperty;
    if (fromWidget && m_targetFolderCode == FolderCode::WidgetProperty) {
        CopyApplicationPropertyItem(SourceTree(), Item().sourceItem, *m_tree, m_targetItem);
    } else if (fromWidget) {
        SetStringValueFromItemText(SourceTree(), Item().sourceItem, m_targetObject);
    } else if (m_targetParentFolder == ParentFolderKind::DisplayProperties) {
        ReplaceDisplayProperty();
    } else if (m_targetParentFolder == ParentFolderKind::WidgetProperties) {
        // Takes the value from a property and passes no text; CopyTextOntoValue makes the same
        // call the other way round.
        SetApplicationPropertyItem(*m_tree, m_targetItem, PropertyBehind(Source()), nullptr);
    } else if (Item().valueType == GetPropertyType(m_targetObject)) {
        CopyValueBetweenProperties(m_tree, m_targetItem, Source(), m_targetObject, m_blockHeld);
    } else {
        AppMessageBox(IDS_VALUE_TYPES_DIFFER);
    }
}

void DropAction::CopyValuesOfFolder() {
    if (m_targetFolderCode == FolderCode::Display && !m_sourceFolderFlag) {
        const auto property = Source().As<PropertyInfo>();
        const auto instance = m_targetObject.As<DataInstance>();
        // For an instance as target, membership in its class decides. If that fails, or the target
        // is no instance, the name of the property's owner is compared with that of the target.
        if (instance && PropertyBelongsToClass(instance->GetCls(), property)) return AddDisplayProperty(property);
        const auto owner = OwnerOfValue(property);
        if (!owner) return;
        if (SafeStrCmp(owner->GetName(), NameOf(m_targetObject)) == 0) return AddDisplayProperty(property);
    }
    // Both lists are locals whose addresses are passed on, so they must outlive the call. A side
    // that is not a folder passes null instead: for a single value dropped on a folder, sources is
    // null and targets lists the folder's members.
    const ObjectList sources = SourceOperand().Members();
    const ObjectList targets = TargetOperand().Members();
    CopyValuesByName(m_tree, m_targetItem, Source(), m_targetObject, m_sourceFolderFlag ? &sources : nullptr,
                     m_targetInFolder ? &targets : nullptr, m_blockHeld);
}

void DropAction::CopyBitmapOntoValue() {
    // The two functions share a signature, so just the choice between adding a member and setting
    // the reference depends on the target.
    const auto store = m_targetIsReference ? AddNewBitmapInstanceToCollection : SetReferenceToNewBitmapInstance;
    store(m_data.dib.Get(), PropertyBehind(m_targetObject), m_blockHeld);
}

void DropAction::CopyTextOntoValue() {
    if (IsWidgetPropertyDrop()) {
        SetApplicationPropertyItem(*m_tree, m_targetItem, nullptr, m_data.text.c_str());
        return;
    }
    const auto store = m_targetIsReference ? AddTextToCollection : SetValueFromText;
    store(m_data.text.c_str(), m_targetObject, m_blockHeld);
}
