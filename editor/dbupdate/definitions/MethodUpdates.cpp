#include "editor/dbupdate/definitions/MethodUpdates.h"

#include <algorithm>

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/definitions/MemberMove.h"
#include "editor/foundation/shared/ObjectChecks.h"

namespace {

void ReplaceMethod(const ODBBaseClassPtr& target, const ODBBaseClassPtr& source) {
    if (const auto method = target.As<MethodInfo>()) Reported(method->ReplaceMethod(source.As<MethodInfo>()), source);
}

void ReplaceMethodsByName(const ObjectList& targets, const ObjectList& sources) {
    bool matched = false;
    for (const ODBBaseClassPtr& source : sources) {
        const auto namesake = std::ranges::find_if(
            targets, [&](const ODBBaseClassPtr& target) { return SafeStrCmp(NameOf(target), NameOf(source)) == 0; });
        if (namesake == targets.end()) continue;
        matched = true;
        ReplaceMethod(*namesake, source);
    }
    if (!matched) AppMessageBox(IDS_NO_MATCHED_METHODS);
}

}  // namespace

SmartRef<MethodInfo> AddMethodTo(ODBBaseClassPtr object, SmartRef<ClassData> cls) {
    const auto method = object.As<MethodInfo>();
    return method && cls ? Reported(cls->AddMethod(method), cls) : nullptr;
}

bool NewMethod(SmartRef<ClassData> cls, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    return update && cls && Reported(cls->AddNewMethod(kInstanceMethod), cls);
}

bool DuplicateMethod(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    for (const ODBBaseClassPtr& method : source.Members()) AddMethodTo(method, cls);
    return true;
}

bool CopyMethodsToClass(Operand source, SmartRef<ClassData> cls, bool callerHoldsBlock) {
    return cls && IsUpdateConfirmed(IDS_CONFIRM_COPY_METHODS, cls->GetName()) &&
           DuplicateMethod(source, cls, callerHoldsBlock);
}

bool CopyMethodInfo(Operand source, Operand target, bool callerHoldsBlock) {
    if (!source.object || !target.object) return false;
    const bool byName = source.isFolder || target.isFolder;
    const bool confirmed =
        byName ? IsUpdateConfirmed(IDS_CONFIRM_COPY_METHOD_FOLDER, source.ClassName(), target.ClassName())
               : IsUpdateConfirmed(IDS_CONFIRM_COPY_METHOD_INFO, source.object->GetName(), target.object->GetName());
    if (!confirmed) return false;

    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    if (byName) {
        ReplaceMethodsByName(target.Members(), source.Members());
    } else {
        ReplaceMethod(target.object, source.object);
    }
    return true;
}

bool MoveMethod(ODBBaseClassPtr method, SmartRef<ClassData> targetClass, bool callerHoldsBlock) {
    return MoveMember(method.As<MethodInfo>(), targetClass, IDS_CONFIRM_MOVE_METHOD, callerHoldsBlock, AddMethodTo,
                      DeleteMethodFrom);
}

bool RenameMethod(const char* name, ODBBaseClassPtr object, bool callerHoldsBlock) {
    if (!IsAcceptableName(name)) return false;
    const auto method = object.As<MethodInfo>();
    const DbUpdateScope update(callerHoldsBlock);
    return update && method &&
           Reported(method->ModifyMethod(MethodChange::NameOnly, MemberCode::None, name, nullptr, 0), method);
}

bool DeleteMethodFrom(SmartRef<ClassData> cls, SmartRef<MethodInfo> method, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    return update && cls && method && Reported(cls->DeleteMethod(method), cls);
}

bool DeleteMethod(ODBBaseClassPtr object) {
    const auto method = object.As<MethodInfo>();
    const DbUpdateScope update;
    return update && method && IsUpdateConfirmed(IDS_CONFIRM_DELETE_METHOD) &&
           DeleteMethodFrom(method->GetCls(), method, /*callerHoldsBlock=*/true);
}
