#include "editor/dbupdate/definitions/ClassUpdates.h"

#include <optional>
#include <string>

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/TreeClasses.h"

namespace {

constexpr char kCopySuffix[] = "_1";
constexpr std::size_t kMaxCopyNameLength = 255;

std::optional<std::string> CopyNameOf(ClassData& cls) {
    const std::string name = std::string(cls.GetName()) + kCopySuffix;
    return name.size() <= kMaxCopyNameLength ? std::optional(name) : std::nullopt;
}

// Runs one of the family's creators, which give the name of the class that they have made.
template <class Creator>
SmartRef<ClassData> CreateClass(const SmartRef<FamilyData>& family, Creator create) {
    const char* name = Reported(WithWaitCursor(create), family);
    return name ? FindClassByName(family, name) : nullptr;
}

// At the top of the family when there is no parent.
const char* CloneBelow(const SmartRef<ClassData>& parent, const SmartRef<ClassData>& source, FamilyData& family,
                       const char* name) {
    return parent ? family.CloneSubClass(source, parent->GetName(), name) : family.CloneClass(source, name);
}

SmartRef<ClassData> ClassAbove(BaseTree* tree, HTREEITEM item) {
    if (!IsItemShown(tree, item)) return nullptr;
    return tree->GetItemObject(tree->GetTreeCtrl().GetParentItem(item)).As<ClassData>();
}

bool PutCloneInPlace(const SmartRef<ClassData>& parent, const SmartRef<ClassData>& source,
                     const SmartRef<ClassData>& target, const SmartRef<FamilyData>& family, const std::string& name,
                     bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    // The target goes first, since the clone may need its name.
    const auto exchange = [&] {
        const CWaitCursor wait;
        return family->DeleteClass(target) && CloneBelow(parent, source, *family, name.c_str());
    };
    return Reported(AllOrNothing(family, exchange), family);
}

bool MoveClassBelow(const SmartRef<ClassData>& parent, const SmartRef<ClassData>& cls,
                    const SmartRef<FamilyData>& family, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    const auto clone = CreateClass(family, [&] { return CloneBelow(parent, cls, *family, nullptr); });
    if (!clone) return false;

    const std::string name = cls->GetName();
    if (DeleteClassObject(cls, /*callerHoldsBlock=*/true)) return Reported(clone->SetName(name.c_str()), family);
    DeleteClassObject(clone, /*callerHoldsBlock=*/true);
    return false;
}

}  // namespace

SmartRef<ClassData> FindClassByName(SmartRef<FamilyData> family, const char* name) {
    return family ? family->GetClassData(name) : nullptr;
}

SmartRef<ClassData> NewClass(SmartRef<FamilyData> family, bool callerHoldsBlock) {
    return NewSubClass(family, nullptr, callerHoldsBlock);
}

SmartRef<ClassData> NewSubClass(SmartRef<FamilyData> family, SmartRef<ClassData> superClass, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update || !family) return nullptr;
    return CreateClass(
        family, [&] { return superClass ? family->NewSubClass(superClass->GetName(), nullptr) : family->NewClass(); });
}

bool DuplicateClass(SmartRef<ClassData> cls, SmartRef<FamilyData> family, bool callerHoldsBlock) {
    const auto name = cls && family ? CopyNameOf(*cls) : std::nullopt;
    if (!name) return false;
    const DbUpdateScope update(callerHoldsBlock);
    return update && CreateClass(family, [&] { return family->Duplicate(cls, name->c_str()); });
}

bool CopyClassToFamily(SmartRef<ClassData> cls, SmartRef<FamilyData> family, bool withInheritance,
                       bool callerHoldsBlock) {
    if (!cls || !family) return false;
    if (withInheritance && SafeStrCmp(cls->GetFamilyName(), family->GetName()) == 0) return false;
    const UINT prompt = withInheritance ? IDS_CONFIRM_COPY_CLASS_INHERITING : IDS_CONFIRM_COPY_CLASS;
    if (!IsUpdateConfirmed(prompt, family->GetName())) return false;

    const DbUpdateScope update(callerHoldsBlock);
    const auto clone = [&] {
        return withInheritance ? family->CloneClassIntoFamWithInheritance(cls, nullptr)
                               : family->CloneClass(cls, nullptr);
    };
    return update && CreateClass(family, clone);
}

bool CopyClassDefinition(BaseTree* tree, HTREEITEM targetItem, SmartRef<ClassData> source, SmartRef<ClassData> target,
                         SmartRef<FamilyData> family, bool callerHoldsBlock) {
    const auto name = source && target && family ? CopyNameOf(*source) : std::nullopt;
    const auto parent = ClassAbove(tree, targetItem);
    return name && IsUpdateConfirmed(IDS_CONFIRM_COPY_CLASS_DEFINITION, source->GetName(), target->GetName()) &&
           PutCloneInPlace(parent, source, target, family, *name, callerHoldsBlock);
}

bool ReplaceClass(BaseTree* tree, HTREEITEM targetItem, SmartRef<ClassData> source, SmartRef<ClassData> target,
                  SmartRef<FamilyData> family, bool callerHoldsBlock) {
    if (!source || !target || !family) return false;
    const auto parent = ClassAbove(tree, targetItem);
    return IsUpdateConfirmed(IDS_CONFIRM_REPLACE_CLASS, target->GetName(), source->GetName()) &&
           PutCloneInPlace(parent, source, target, family, source->GetName(), callerHoldsBlock);
}

bool MoveClassInFamily(SmartRef<ClassData> cls, SmartRef<FamilyData> family, bool callerHoldsBlock) {
    return cls && family && IsUpdateConfirmed(IDS_CONFIRM_MOVE_CLASS_IN_FAMILY, family->GetName()) &&
           MoveClassBelow(nullptr, cls, family, callerHoldsBlock);
}

bool MoveClassToSubclass(SmartRef<ClassData> cls, SmartRef<ClassData> target, SmartRef<FamilyData> family,
                         bool callerHoldsBlock) {
    return cls && target && family && IsUpdateConfirmed(IDS_CONFIRM_MOVE_TO_SUBCLASS, target->GetName()) &&
           MoveClassBelow(target, cls, family, callerHoldsBlock);
}

void RenameClass(const char* name, SmartRef<ClassData> cls, bool callerHoldsBlock) {
    if (!cls || !IsAcceptableName(name)) return;
    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return;
    if (IsClassBuilt(cls)) {
        AppMessageBox(IDS_NO_UPDATE_ON_BUILT_CLASS);
    } else {
        Reported(cls->SetName(name), cls);
    }
}

bool DeleteClass(ODBBaseClassPtr object) {
    const auto cls = object.As<ClassData>();
    if (!cls) return false;
    const bool confirmed = IsClassBuilt(cls) ? IsUpdateConfirmed(IDS_CONFIRM_DELETE_BUILT_CLASS, cls->GetName())
                                             : IsUpdateConfirmed(IDS_CONFIRM_DELETE_CLASS);
    return confirmed && DeleteClassObject(cls);
}

bool DeleteClassObject(SmartRef<ClassData> cls, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    const auto family = update && cls ? cls->GetFam() : nullptr;
    return family && Reported(WithWaitCursor([&] { return family->DeleteClass(cls); }), family);
}

bool BuildClass(ODBBaseClassPtr object) {
    const auto cls = object.As<ClassData>();
    if (!cls || IsClassBuilt(cls)) return false;
    const DbUpdateScope update;
    return update && Reported(WithWaitCursor([&] { return cls->BuildClass(); }), cls);
}

bool UnbuildClass(ODBBaseClassPtr object) {
    const auto cls = object.As<ClassData>();
    if (!IsClassBuilt(cls) || !IsUpdateConfirmed(IDS_CONFIRM_UNBUILD_CLASS, cls->GetName())) return false;
    const DbUpdateScope update;
    return update && Reported(WithWaitCursor([&] { return cls->UnBuildClass(); }), cls);
}

bool CompileClass(ODBBaseClassPtr object) {
    const auto cls = object.As<ClassData>();
    if (!IsClassBuilt(cls)) return false;
    const DbUpdateScope update;
    if (!update || !Reported(WithWaitCursor([&] { return cls->CompileClass() == 0; }), cls)) return false;
    // The report of a success also comes as the last error.
    ShowDatabaseError(cls, LoadText(IDS_INFO_PREFIX));
    return true;
}

bool AddSuperClass(BaseTree* tree, SmartRef<ClassData> superClass, SmartRef<ClassData> target, bool callerHoldsBlock) {
    if (!superClass || !target) return false;
    if (!IsUpdateConfirmed(IDS_CONFIRM_ADD_SUPERCLASS, superClass->GetName(), target->GetName())) return false;
    DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    const bool added = Reported(WithWaitCursor([&] { return target->AddSuperClass(superClass->GetName()); }), target);
    update.End();

    if (CWnd::IsLive(tree)) tree->FillTree(target, FetchMode::Superclasses, TVI_ROOT, nullptr, ThreadLevel::Immediate);
    return added;
}

bool RemoveSuperClass(BaseTree& tree, SmartRef<ClassData> superClass) {
    const auto cls = superClass ? GetCaretParentObject(tree, superClass).As<ClassData>() : nullptr;
    if (!cls || !IsUpdateConfirmed(IDS_CONFIRM_REMOVE_SUPERCLASS, superClass->GetName(), cls->GetName())) return false;
    const DbUpdateScope update;
    return update && Reported(WithWaitCursor([&] { return cls->RemoveSuperClass(superClass->GetName()); }), cls);
}

bool CountClassInstances(ODBBaseClassPtr object) {
    const auto cls = object.As<ClassData>();
    if (!cls) return false;
    const DbUpdateScope update;
    const auto instances = update ? cls->GetInstances(/*ownOnly=*/false) : nullptr;
    return instances && instances->Count() > 0;
}
