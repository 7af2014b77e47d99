#include "editor/dbupdate/definitions/PropertyUpdates.h"

#include <algorithm>

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/definitions/DefaultDisplay.h"
#include "editor/dbupdate/definitions/MemberMove.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/win/MessageBoxes.h"

namespace {

bool AddPropertiesTo(const Operand& source, const SmartRef<ClassData>& cls, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    for (const ODBBaseClassPtr& property : source.Members()) AddPropertyTo(property, cls);
    return true;
}

SmartRef<ClassData> ClassAtRootOf(BaseTree* tree) {
    return CWnd::IsLive(tree) ? tree->GetItemObject(tree->GetTreeCtrl().GetRootItem()).As<ClassData>() : nullptr;
}

bool IsCopyConfirmed(const Operand& source, const Operand& target) {
    if (source.isFolder || target.isFolder) {
        return IsUpdateConfirmed(IDS_CONFIRM_COPY_PROPERTY_FOLDER, source.ClassName(), target.ClassName());
    }
    return IsUpdateConfirmed(IDS_CONFIRM_COPY_PROPERTY_INFO, NameOf(source.object), NameOf(target.object));
}

struct ReplaceOutcome {
    ReplaceResult result = ReplaceResult::Done;
    ODBBaseClassPtr refused;  // the source that was not taken
};

// Goes on after a name that exists, but not after an error.
ReplaceOutcome ReplaceInStep(const ObjectList& sources, const ObjectList& targets) {
    ReplaceOutcome outcome;
    for (size_t index = 0; index < std::min(sources.size(), targets.size()); ++index) {
        const auto target = targets[index].As<PropertyInfo>();
        if (!target) continue;
        const ReplaceResult result = target->ReplaceProperty(sources[index].As<PropertyInfo>());
        if (result != ReplaceResult::Done) outcome = {result, sources[index]};
        if (result == ReplaceResult::Failed) break;
    }
    return outcome;
}

bool Report(const ReplaceOutcome& outcome) {
    if (outcome.result == ReplaceResult::Failed) ShowDatabaseError(outcome.refused);
    if (outcome.result == ReplaceResult::NameExists) {
        win::TaskModalMessageBox(FormatText(IDS_PROPERTY_EXISTS, NameOf(outcome.refused)), LoadText(IDS_VARO_CAPTION),
                                 MB_OK);
    }
    return outcome.result == ReplaceResult::Done;
}

}  // namespace

SmartRef<PropertyInfo> AddPropertyTo(ODBBaseClassPtr object, SmartRef<ClassData> cls) {
    const auto property = object.As<PropertyInfo>();
    return property && cls ? Reported(cls->AddProperty(property), cls) : nullptr;
}

bool DuplicateProperty(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock) {
    const auto shownClass = source.isFolder || callerHoldsBlock ? nullptr : ClassAtRootOf(source.tree);
    AddPropertiesTo(source, shownClass ? shownClass : cls, callerHoldsBlock);
    return false;
}

bool CopyPropertiesToClass(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock) {
    return cls && IsUpdateConfirmed(IDS_CONFIRM_COPY_PROPERTIES, cls->GetName()) &&
           AddPropertiesTo(source, cls, callerHoldsBlock);
}

bool CopyPropertyInfo(Operand source, Operand target, bool callerHoldsBlock) {
    if (!source.object || !target.object || !IsCopyConfirmed(source, target)) return false;
    DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;

    const ObjectList sources = source.Members();
    const ObjectList targets = target.Members();
    if (targets.empty() && !sources.empty()) {
        CopyPropertiesToClass(source, target.object.As<ClassData>(), /*callerHoldsBlock=*/true);
    }
    const ReplaceOutcome outcome = ReplaceInStep(sources, targets);
    update.End();
    return Report(outcome);
}

bool ReplaceProperty(Operand source, Operand target, bool callerHoldsBlock) {
    const auto cls = target.object.As<ClassData>();
    if (!source.isFolder || !target.isFolder || !cls || !IsCopyConfirmed(source, target)) return false;
    const DbUpdateScope update(callerHoldsBlock);
    const auto properties = update ? cls->GetProperties(/*inherited=*/true, kAllProperties) : nullptr;
    if (!properties || !IsItemShown(target.tree, target.item)) return false;

    for (const ODBBaseClassPtr& wanted : source.Members()) {
        if (const auto property = properties->Find(wanted->GetName())) {
            AddDefaultDisplayProperties(*target.tree, target.item, property, cls);
        }
    }
    return false;
}

bool AddRefProperty(ODBBaseClassPtr referencedClass, ODBBaseClassPtr targetClass, bool callerHoldsBlock) {
    const auto referenced = referencedClass.As<ClassData>();
    const auto target = targetClass.As<ClassData>();
    DbUpdateScope update(callerHoldsBlock);
    if (!update || !referenced || !target) return false;
    const bool added = target->AddRefProperty(referenced).IsLive();
    update.End();
    return Reported(added, target);
}

bool ReplaceRefProperty(ODBBaseClassPtr referencedClass, SmartRef<PropertyInfo> property, bool callerHoldsBlock) {
    DbUpdateScope update(callerHoldsBlock);
    if (!update || !property) return false;
    const ReplaceResult result = property->ReplaceRefProperty(referencedClass.As<ClassData>());
    update.End();
    if (result == ReplaceResult::Failed) ShowDatabaseError(referencedClass);
    return result == ReplaceResult::Done;
}

bool MoveProperty(ODBBaseClassPtr property, SmartRef<ClassData> targetClass, bool callerHoldsBlock) {
    return MoveMember(property.As<PropertyInfo>(), targetClass, IDS_CONFIRM_MOVE_PROPERTY, callerHoldsBlock,
                      AddPropertyTo, DeletePropertyFrom);
}

bool RenameProperty(const char* name, ODBBaseClassPtr object, bool callerHoldsBlock) {
    if (!IsAcceptableName(name)) return false;
    const auto property = object.As<PropertyInfo>();
    const DbUpdateScope update(callerHoldsBlock);
    return update && property && Reported(property->ModifyProperty(PropertyChange::NameOnly, {.name = name}), property);
}

bool DeletePropertyFrom(SmartRef<ClassData> cls, SmartRef<PropertyInfo> property, bool callerHoldsBlock) {
    DbUpdateScope update(callerHoldsBlock);
    if (!update || !cls || !property) return false;
    const bool deleted = cls->DeleteProperty(property);
    update.End();
    return Reported(deleted, cls);
}

bool DeleteProperty(BaseTree& tree, ODBBaseClassPtr object) {
    const auto property = object.As<PropertyInfo>();
    const DbUpdateScope update;
    if (!update || !property) return false;
    if (const HTREEITEM item = tree.GetSelectedItem(); IsDefaultDisplayItem(tree.GetTreeCtrl(), item)) {
        return ConfirmAndRemoveDefaultDisplayProperty(tree, item);
    }
    if (!ClassDefinitionsEditable || !InstanceDataEditable) return false;

    const auto cls = property->GetCls();
    const bool built = IsClassBuilt(cls);
    if (!IsUpdateConfirmed(built ? IDS_CONFIRM_DELETE_BUILT_PROPERTY : IDS_CONFIRM_DELETE_PROPERTY)) return false;
    if (!DeletePropertyFrom(cls, property, /*callerHoldsBlock=*/true)) return false;
    if (built) cls->Invalidate(cls->GetRequestID(), InvalidateScope::Definition);
    return true;
}
