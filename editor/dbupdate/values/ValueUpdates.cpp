#include "editor/dbupdate/values/ValueUpdates.h"

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/MutedItem.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/definitions/DefaultDisplay.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"

namespace {

bool IsReference(DbType type) {
    return type == DbType::Object || type == DbType::MultimediaObject;
}

bool ReplaceReferences(BaseTree* tree, HTREEITEM item, Collection<Value>& members, PropertyInfo& target) {
    const int count = members.Count();
    if (count == 0) return target.SetValueAsSet(nullptr);

    MutedItem muted(tree, item);
    if (!target.SetValueAsSet(nullptr)) return false;
    for (int index = 0; index < count; ++index) {
        const auto instance = members.At(index)->GetDataInstance();
        if (index == count - 1) muted.Unmute();
        if (!instance || !target.AddValueAsReference(instance)) return false;
    }
    return true;
}

bool CopyReferences(BaseTree* tree, HTREEITEM item, const SmartRef<PropertyInfo>& source,
                    const SmartRef<PropertyInfo>& target) {
    const auto value = Reported(source->GetValue(), source);
    if (!value) return false;
    if (!source->IsCollection()) {
        const auto instance = Reported(value->GetDataInstance(), value);
        return instance && Reported(target->SetValueAsReference(instance), target);
    }
    const auto members = Reported(value->GetValueCollection(), value);
    if (!members) return false;
    if (!target->IsCollection()) {
        AppMessageBox(IDS_TARGET_NOT_A_COLLECTION);
        return false;
    }
    return Reported(AllOrNothing(target, [&] { return ReplaceReferences(tree, item, *members, *target); }), target);
}

SmartRef<Collection<Value>> MemberValuesOf(const ODBBaseClassPtr& source) {
    const auto property = source.As<PropertyInfo>();
    const auto value = property ? property->GetValue() : source.As<Value>();
    return value ? value->GetValueCollection() : source.As<Collection<Value>>();
}

// `store` puts the new instance into the property. An instance that it refuses is not kept.
bool StoreBitmap(HGLOBAL dib, const SmartRef<PropertyInfo>& property, bool callerHoldsBlock,
                 bool (PropertyInfo::*store)(SmartRef<DataInstance>)) {
    const DbUpdateScope update(callerHoldsBlock);
    const auto cls = update ? property->GetClassData() : nullptr;
    const auto steps = [&] {
        const auto instance = cls->NewMMDataInstanceFromhDIB(dib, ::GlobalSize(dib));
        if (!instance) return false;
        UpdateMinorType(instance);
        return (*property.*store)(instance);
    };
    return cls && Reported(AllOrNothing(cls, steps), cls);
}

}  // namespace

SmartRef<PropertyInfo> PropertyBehind(const ODBBaseClassPtr& object) {
    const auto value = object.As<Value>();
    return value ? value->GetPropertyInfo() : object.As<PropertyInfo>();
}

bool CopyPropertyValue(BaseTree* tree, HTREEITEM item, SmartRef<PropertyInfo> source, SmartRef<PropertyInfo> target) {
    if (!source || !target || !MayChangeValue(target)) return false;
    if (IsReference(source->GetType())) return CopyReferences(tree, item, source, target);
    // A collection of byte sequences has no bytes of its own, and goes as text like any other.
    if (source->GetType() == DbType::ByteSequence && !source->IsCollection()) {
        return Reported(target->SetByteSequence(source->GetByteSequence()), target);
    }
    return Reported(target->SetValueAsString(source->GetValueAsString().c_str()), target);
}

bool AddValueToCollection(ODBBaseClassPtr value, SmartRef<PropertyInfo> target) {
    if (!target) return false;
    if (IsReference(target->GetType())) {
        const auto instance = value.As<DataInstance>();
        return instance && Reported(target->AddValueAsReference(instance), target);
    }
    const auto source = value.As<PropertyInfo>();
    if (!source) return false;
    return Reported(target->GetType() == DbType::ByteSequence
                        ? target->AddValueAsByteSequence(source->GetByteSequence())
                        : target->AddValueAsString(source->GetValueAsString().c_str()),
                    target);
}

bool AddObjectToCollection(ODBBaseClassPtr value, SmartRef<PropertyInfo> target, bool callerHoldsBlock,
                           bool noBusyCallback) {
    const DbUpdateScope update(callerHoldsBlock, noBusyCallback);
    return update && AddValueToCollection(value, target);
}

bool AddCollectionToProperty(BaseTree* tree, HTREEITEM item, ODBBaseClassPtr source, SmartRef<PropertyInfo> target,
                             bool callerHoldsBlock) {
    if (!target) return false;
    const DbUpdateScope update(callerHoldsBlock);
    const auto members = update ? MemberValuesOf(source) : nullptr;
    if (!members) return false;

    MutedItem muted(tree, item);
    bool allAdded = true;
    for (int index = 0, count = members->Count(); index < count; ++index) {
        const auto member = members->At(index);
        const ODBBaseClassPtr value = IsReference(member->GetType()) ? ODBBaseClassPtr(member->GetDataInstance())
                                                                     : ODBBaseClassPtr(member->GetPropertyInfo());
        if (index == count - 1) muted.Unmute();
        allAdded &= AddValueToCollection(value, target);
    }
    return allAdded;
}

bool SetReferenceFromDrop(BaseTree* tree, HTREEITEM item, SmartRef<DataInstance> instance,
                          SmartRef<PropertyInfo> property, bool callerHoldsBlock) {
    DbUpdateScope update(callerHoldsBlock);
    const auto cls = update && instance && property ? instance->GetCls() : nullptr;
    if (!cls) return false;
    const char* wanted = property->TypeClassName();
    if (SafeStrCmp(cls->GetName(), wanted) != 0 && !cls->IsSubClassOf(wanted)) {
        update.End();
        AppMessageBox(IDS_REFERENCE_CLASS_MISMATCH, MB_OK, cls->GetName(), property->GetName());
        return false;
    }
    const bool set = property->SetValueAsReference(instance);
    update.End();
    if (set && IsItemShown(tree, item) && item == tree->GetSelectedItem()) {
        tree->OnItemSelected(item, tree->SafeGetItemData(item));
    }
    return Reported(set, property);
}

bool CopyValueBetweenProperties(BaseTree* tree, HTREEITEM item, ODBBaseClassPtr source, ODBBaseClassPtr target,
                                bool callerHoldsBlock) {
    DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    const auto from = PropertyBehind(source);
    const auto to = PropertyBehind(target);
    if (!from || !to) return false;
    if (from->GetType() == to->GetType()) return CopyPropertyValue(tree, item, from, to);
    update.End();
    AppMessageBox(IDS_VALUE_TYPES_DIFFER);
    return false;
}

bool SetValueFromText(const char* text, ODBBaseClassPtr target, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    const auto property = update ? PropertyBehind(target) : nullptr;
    return property && MayChangeValue(property) && Reported(property->SetValueAsString(text), property);
}

bool AddTextToCollection(const char* text, ODBBaseClassPtr target, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    const auto property = update ? PropertyBehind(target) : nullptr;
    return property && Reported(property->AddValueAsString(text), property);
}

bool SetReferenceToNewBitmapInstance(HGLOBAL dib, SmartRef<PropertyInfo> property, bool callerHoldsBlock) {
    return dib && property &&
           IsUpdateConfirmed(IDS_CONFIRM_NEW_BITMAP_REFERENCE, property->TypeClassName(), property->GetName()) &&
           StoreBitmap(dib, property, callerHoldsBlock, &PropertyInfo::SetValueAsReference);
}

bool AddNewBitmapInstanceToCollection(HGLOBAL dib, SmartRef<PropertyInfo> property, bool callerHoldsBlock) {
    return dib && property && StoreBitmap(dib, property, callerHoldsBlock, &PropertyInfo::AddValueAsReference);
}

bool DeleteCollectionValue(BaseTree& tree, ODBBaseClassPtr parentObject, ODBBaseClassPtr object) {
    const DbUpdateScope update;
    const auto property = update ? PropertyBehind(object) : nullptr;
    if (!property || !IsInstanceLevel(tree.GetOwnerMode())) return false;

    if (const HTREEITEM item = tree.GetSelectedItem(); IsDefaultDisplayItem(tree.GetTreeCtrl(), item)) {
        return ConfirmAndRemoveDefaultDisplayProperty(tree, item);
    }
    if (parentObject.Kind() == ObjectKind::Property && parentObject->IsCollection()) {
        return IsUpdateConfirmed(IDS_CONFIRM_DELETE_MEMBER) && Reported(property->DeleteFromSet(), property);
    }
    return IsUpdateConfirmed(IDS_CONFIRM_RESET_REFERENCE) &&
           Reported(property->SetValueAsString(LoadText(IDS_NIL_VALUE)), property);
}
