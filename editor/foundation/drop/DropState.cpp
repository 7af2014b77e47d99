// The states of the drop menu's commands, and the questions that the rules and their updates both ask.
#include "editor/foundation/drop/DropState.h"

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"

namespace {

WindowMode ModeOf(CWnd& view) {
    auto* tree = dynamic_cast<BaseTree*>(&view);
    return tree ? tree->GetOwnerMode() : WindowMode::ClassBrowser;
}

bool IsMovable(const DropState& drop, CWnd& view) {
    if (drop.m_targetKind != DropKind::Class) return false;
    if (drop.m_sourceKind == DropKind::Class) return ModeOf(view) == WindowMode::ClassBrowser;
    return drop.m_payload->sourceWindow != &view &&
           (drop.m_sourceKind == DropKind::Instance || drop.m_sourceKind == DropKind::Query ||
            drop.m_sourceKind == DropKind::Method || drop.m_sourceKind == DropKind::Property);
}

bool DoesRuleForbidMove(const DropState& drop) {
    const ODBBaseClassPtr& source = drop.m_payload->items.front().targetObject;
    const ODBBaseClassPtr& target = drop.m_targetObject;
    const bool fromFolder = drop.m_sourceFolderCode != FolderCode::None;
    switch (drop.m_rule) {
        case DropRule::ClassOnClass:
            return (drop.m_familyLevel ? target.Kind() == ObjectKind::Family : IsClassBuilt(target)) ||
                   IsClassBuilt(source) || drop.m_payload->familyName != NameOf(FamilyOf(target));
        case DropRule::MethodOnClass:
            return fromFolder;
        case DropRule::PropertyOnClass: {
            const auto property = source.As<PropertyInfo>();
            return fromFolder || !property || IsClassBuilt(property->GetCls()) || IsClassBuilt(target);
        }
        default:
            return false;
    }
}

}  // namespace

bool DropState::IsDropCommandEnabled(UINT command, CWnd& view, DWORD allowedEffects) const {
    if (command == ID_DROP_CANCEL) return true;
    if (!m_payload) return command == ID_DROP_COPY;

    const bool mayCopy = allowedEffects & DROPEFFECT_COPY;
    switch (command) {
        case ID_DROP_COPY:
            return mayCopy && (m_rule != DropRule::InstanceOnClass ||
                               IsCopyableToClass(m_payload->items.front().targetObject, m_targetObject));
        case ID_DROP_MOVE:
            return (allowedEffects & DROPEFFECT_MOVE) && IsMovable(*this, view) && !DoesRuleForbidMove(*this);
        case ID_DROP_REFERENCE:
            return mayCopy && m_rule == DropRule::ClassOnClass &&
                   ModeOf(view) == (m_familyLevel ? WindowMode::Class : WindowMode::ClassBrowser);
        case ID_DROP_COPY_INHERIT:
            return m_rule == DropRule::ClassOnClass && m_familyLevel;
        default:
            return false;
    }
}

bool IsCopyableToClass(const ODBBaseClassPtr& object, const ODBBaseClassPtr& cls) {
    const auto instance = object.As<DataInstance>();
    const auto target = cls.As<ClassData>();
    const auto own = instance ? instance->GetCls() : nullptr;
    return own && !own->IsSubClassOf(target) && (own == target || !instance->IsObjectInClass(target));
}

bool FitsReferenceClass(const PayloadContent& payload, const ODBBaseClassPtr& collection) {
    const PayloadItem& item = payload.items.front();
    const char* name = payload.className.c_str();
    SmartRef<ClassData> cls;
    if (const auto property = item.draggedObject.As<PropertyInfo>(); property && item.isCollection) {
        name = property->TypeClassName();
        cls = property->GetClassData();
    } else if (const auto instance = item.targetObject.As<DataInstance>()) {
        cls = instance->GetCls();
    }
    const char* wanted = collection->TypeClassName();
    return SafeStrCmp(name, wanted) == 0 || (cls && cls->IsSubClassOf(wanted));
}

SmartRef<FamilyData> FamilyOf(const ODBBaseClassPtr& familyOrClass) {
    const auto cls = familyOrClass.As<ClassData>();
    return cls ? cls->GetFam() : familyOrClass.As<FamilyData>();
}

DbType GetPropertyType(const ODBBaseClassPtr& object) {
    const auto property = PropertyBehind(object);
    return property ? property->GetType() : DbType::None;
}

DbType GetDraggedValueType(const PayloadItem& item) {
    return item.isCollection ? GetPropertyType(item.draggedObject) : item.valueType;
}

SmartRef<DataInstance> OwnerOfValue(const ODBBaseClassPtr& object) {
    const auto property = PropertyBehind(object);
    return property ? property->GetDataInstance_of_owner() : nullptr;
}

bool PropertyBelongsToClass(const SmartRef<ClassData>& cls, const SmartRef<PropertyInfo>& property) {
    const auto database = cls && property ? cls->GetObjectDatabase() : nullptr;
    return database && database->PropertyBelongsToClass(cls, property);
}
