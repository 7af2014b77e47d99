// The state of one drag or paste: what is coming, what it is over, and which rule lets the one go onto the other.
#pragma once

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/drop/DropKind.h"
#include "editor/foundation/drop/PayloadContent.h"
#include "editor/foundation/views/TreeItems.h"

class BaseTree;

enum class DropRule {
    None = 0,
    ClassOnClass,
    ClassOnProperty,
    InstanceOnClass,
    InstanceOnInstance,
    InstanceOnValue,
    QueryOnClass,
    QueryOnQuery,
    MethodOnClass,
    MethodOnMethod,
    ReservedOnProperty,
    ClassOnSuperclassPane,
    PropertyOnClass,
    PropertyOnProperty,
    ValueOnInstance,
    ValueOnValue,
    BitmapOnClass,
    BitmapOnInstance,
    BitmapOnQuery,
    BitmapOnValue,
    TextOnClass,
    TextOnInstance,
    TextOnQuery,
    TextOnMethod,
    TextOnProperty,
    TextOnValue,
    FilesOnClass,
    FilesOnInstance,
    FilesOnValue,
};

// What the pointer is over. Every evaluation finds it afresh.
struct DropPosition {
    HTREEITEM m_targetItem = nullptr;
    unsigned m_targetItemData = 0;  // the id of the query under the pointer
    ItemData m_targetFolderCode = FolderCode::None;
    ParentFolderKind m_targetParentFolder = ParentFolderKind::None;
    bool m_targetInFolder = false;     // a folder other than a widget property; the target object is its owner
    bool m_targetIsReference = false;  // despite the name: the target property is a collection
    bool m_familyLevel = false;        // on no item, but on the view itself

    // The outcome.
    DropRule m_rule = DropRule::None;
    DropKind m_targetKind = DropKind::None;
    ODBBaseClassPtr m_targetObject;
};

struct DropState : DropPosition {
    // The first evaluation that accepts the source sets these for the rest of the drag.
    DropKind m_sourceKind = DropKind::None;
    std::optional<PayloadContent> m_payload;
    bool m_sourceFolderFlag = false;  // PayloadItem::IsGroup of the first item
    ItemData m_sourceFolderCode = FolderCode::None;

    bool m_rightButton = false;
    bool m_sceneOpen = false;  // the default display folders take nothing without a scene
    UINT m_dropCommand = ID_DROP_COPY;

    // DropRule::None is a refusal, which is explained in a message box unless `silent`. A class that is dropped on the
    // empty space of a property tree replaces `target` with the class that the tree shows. Needs the database block.
    DropRule EvaluateDropRule(DropKind sourceKind, DropKind targetKind, BaseTree* view, ODBBaseClassPtr& target,
                              bool silent) const;
    // For an item of the drop menu that `view` shows. `allowedEffects` are the drag source's.
    bool IsDropCommandEnabled(UINT command, CWnd& view, DWORD allowedEffects) const;

    bool IsWidgetPropertyDrop() const {
        return m_sourceFolderCode == FolderCode::WidgetProperty || m_targetFolderCode == FolderCode::WidgetProperty ||
               m_targetParentFolder == ParentFolderKind::WidgetProperties;
    }
};

// Whether the class is neither a superclass of the instance's own nor one that the instance belongs to otherwise.
bool IsCopyableToClass(const ODBBaseClassPtr& instance, const ODBBaseClassPtr& cls);
// Whether the dragged instance, or the members of the dragged collection, can be members of the collection property.
bool FitsReferenceClass(const PayloadContent& payload, const ODBBaseClassPtr& collection);

// A family is its own. Null for anything but a family or a class.
SmartRef<FamilyData> FamilyOf(const ODBBaseClassPtr& familyOrClass);
// Of a property or a value.
DbType GetPropertyType(const ODBBaseClassPtr& object);
// The type of the dragged value, or of the members of the dragged collection.
DbType GetDraggedValueType(const PayloadItem& item);
// The instance that has the property or value.
SmartRef<DataInstance> OwnerOfValue(const ODBBaseClassPtr& object);
bool PropertyBelongsToClass(const SmartRef<ClassData>& cls, const SmartRef<PropertyInfo>& property);
