// Which rule is responsible for a source and a target, and the conditions of each.
#include <algorithm>

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/drop/DropState.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/TreeClasses.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// kAccepted, kRefusedQuietly, or the string that explains a refusal.
using Verdict = UINT;
constexpr Verdict kAccepted = 0;
constexpr Verdict kRefusedQuietly = 1;

constexpr Verdict AcceptIf(bool condition, Verdict refusal = IDS_INCOMPATIBLE_PASTE) {
    return condition ? kAccepted : refusal;
}

struct Case {
    const DropState& drop;
    const PayloadContent& payload;  // empty for bitmaps, text and files
    BaseTree* view;
    ODBBaseClassPtr& target;

    const PayloadItem& Item() const { return payload.items.front(); }
    const ODBBaseClassPtr& Source() const { return Item().targetObject; }
    bool IsOntoSourceFolder() const { return drop.m_sourceFolderCode == drop.m_targetFolderCode && Source() == target; }

    // The class under which the view lists the target.
    SmartRef<ClassData> TargetClass() const {
        SmartRef<ClassData> cls;
        GetDropTargetClass(view, drop.m_targetItem, target, &cls);
        return cls;
    }
};

bool HaveSameName(const ODBBaseClassPtr& a, const ODBBaseClassPtr& b) {
    return SafeStrCmp(NameOf(a), NameOf(b)) == 0;
}

MMType ContentTypeOf(const ODBBaseClassPtr& object) {
    if (const auto cls = object.As<ClassData>()) return cls->GetMultimediaType();
    if (const auto instance = object.As<DataInstance>()) return instance->GetMultimediaType();
    const auto property = PropertyBehind(object);
    return property && property->IsMultimedia() ? property->GetMultimediaType() : MMType::None;
}

bool IsQueryDroppable(unsigned queryId, const ODBBaseClassPtr& cls, unsigned targetId) {
    CProject* project = GetQuildoc()->GetActiveProject();
    const CQueryManager* queries = project ? project->GetQueryManager() : nullptr;
    return queries && queries->IsDroppable(queryId, cls, targetId);
}

Verdict Always(const Case&) {
    return kAccepted;
}

Verdict Never(const Case&) {
    return kRefusedQuietly;
}

Verdict OnUnbuiltClass(const Case& c) {
    return AcceptIf(!IsClassBuilt(c.target), IDS_NO_UPDATE_ON_BUILT_CLASS);
}

Verdict OnEditableClass(const Case& c) {
    return AcceptIf(CanEditClassDefinition(c.target), IDS_NO_UPDATE_ON_BUILT_CLASS);
}

Verdict OnEditableProperty(const Case& c) {
    return AcceptIf(c.drop.m_targetInFolder || CanEditClassDefinition(c.TargetClass()), IDS_NO_UPDATE_ON_BUILT_CLASS);
}

Verdict ClassOnClass(const Case& c) {
    if (c.drop.m_familyLevel && c.target.Kind() == ObjectKind::Family) return kAccepted;
    if ((c.view && c.view->GetOwnerObject() != 0) || c.payload.className == NameOf(c.target)) return kRefusedQuietly;
    return c.drop.m_familyLevel ? kAccepted : OnUnbuiltClass(c);
}

Verdict ClassOnProperty(const Case& c) {
    const Verdict verdict = OnEditableProperty(c);
    if (verdict == kAccepted && c.drop.m_familyLevel && !c.drop.m_targetInFolder) c.target = c.TargetClass();
    return verdict;
}

Verdict InstanceOnClass(const Case& c) {
    if (!IsClassBuilt(c.target)) return IDS_NO_INSTANCES_IN_UNBUILT_CLASS;
    if (c.payload.className == NameOf(c.target)) return kAccepted;
    const auto instance = c.Source().As<DataInstance>();
    if (!instance || !instance->CanBeDropped(c.target.As<ClassData>())) return IDS_INCOMPATIBLE_PASTE;
    // The drop menu offers a move even where a copy makes no sense.
    return AcceptIf(c.drop.m_rightButton || IsCopyableToClass(instance, c.target), kRefusedQuietly);
}

Verdict InstanceOnInstance(const Case& c) {
    const auto source = c.Source().As<DataInstance>();
    const auto target = c.target.As<DataInstance>();
    if (!source || !target || HaveSameName(source, target)) return kRefusedQuietly;
    return AcceptIf(c.payload.className == target->GetClassName() ||
                    source->CanBeDropped(target->GetFamilyName(), target->GetClassName()));
}

Verdict InstanceOnValue(const Case& c) {
    if (c.drop.m_targetIsReference) return AcceptIf(FitsReferenceClass(c.payload, c.target));
    if (c.drop.IsWidgetPropertyDrop()) return kAccepted;
    if (!c.drop.m_targetInFolder && c.Item().draggedObject == c.target) return kRefusedQuietly;
    const ODBBaseClassPtr owner = c.drop.m_targetInFolder ? c.target : ODBBaseClassPtr(OwnerOfValue(c.target));
    return AcceptIf(!owner || !HaveSameName(c.Source(), owner), kRefusedQuietly);
}

Verdict QueryOnClass(const Case& c) {
    if (!IsClassBuilt(c.target)) return IDS_NO_QUERIES_IN_UNBUILT_CLASS;
    return AcceptIf(IsQueryDroppable(c.Item().queryId, c.target, 0));
}

Verdict QueryOnQuery(const Case& c) {
    const unsigned targetId = c.drop.m_targetItemData;
    return AcceptIf(c.Item().queryId != targetId && IsQueryDroppable(c.Item().queryId, nullptr, targetId));
}

Verdict MethodOnMethod(const Case& c) {
    return AcceptIf(!c.drop.m_sourceFolderFlag || c.drop.m_targetInFolder);
}

Verdict PropertyOnProperty(const Case& c) {
    if (const Verdict verdict = OnEditableProperty(c); verdict != kAccepted) return verdict;
    if (c.drop.m_sourceFolderFlag) {
        return c.drop.m_targetInFolder ? AcceptIf(!c.IsOntoSourceFolder(), kRefusedQuietly) : IDS_INCOMPATIBLE_PASTE;
    }
    const bool involvesFolder = c.Item().IsFolder() || c.drop.m_targetFolderCode != FolderCode::None;
    return AcceptIf(involvesFolder || !HaveSameName(c.Source(), c.target), kRefusedQuietly);
}

Verdict ValueOnInstance(const Case& c) {
    if (c.drop.IsWidgetPropertyDrop()) return kAccepted;
    if (c.drop.m_sourceFolderFlag && c.drop.m_sourceFolderCode == FolderCode::Display) return IDS_INCOMPATIBLE_PASTE;
    const ODBBaseClassPtr owner = c.drop.m_sourceFolderFlag ? c.Source() : ODBBaseClassPtr(OwnerOfValue(c.Source()));
    return AcceptIf(owner && !HaveSameName(owner, c.target), kRefusedQuietly);
}

Verdict ValueOnValue(const Case& c) {
    if (c.drop.IsWidgetPropertyDrop()) return kAccepted;
    const bool onDisplayFolder = c.drop.m_targetFolderCode == FolderCode::Display;
    if (c.drop.m_sourceFolderFlag) {
        if (!c.drop.m_targetInFolder || onDisplayFolder) return IDS_INCOMPATIBLE_PASTE;
        return AcceptIf(!c.IsOntoSourceFolder(), kRefusedQuietly);
    }
    if (c.drop.m_targetInFolder) {
        const auto source = PropertyBehind(c.Source());
        return AcceptIf(!onDisplayFolder || !source || !source->isSetMember(), kRefusedQuietly);
    }
    if (c.view && GetParentFolderKind(c.view->GetTreeCtrl(), c.drop.m_targetItem) != ParentFolderKind::None) {
        return kAccepted;
    }
    if (c.Source() == c.target) return kRefusedQuietly;
    return AcceptIf(GetDraggedValueType(c.Item()) == GetPropertyType(c.target));
}

Verdict BitmapOnImage(const Case& c) {
    return AcceptIf(ContentTypeOf(c.target) == MMType::Image);
}

Verdict BitmapOnClass(const Case& c) {
    return IsClassBuilt(c.target) ? BitmapOnImage(c) : IDS_NO_INSTANCES_IN_UNBUILT_CLASS;
}

Verdict BitmapOnValue(const Case& c) {
    return c.drop.m_targetFolderCode == FolderCode::None ? BitmapOnImage(c) : IDS_NO_PASTE_INTO_FOLDER;
}

Verdict TextOnValue(const Case& c) {
    if (c.drop.IsWidgetPropertyDrop()) return kAccepted;
    if (c.drop.m_targetFolderCode != FolderCode::None) return IDS_NO_PASTE_INTO_FOLDER;
    return AcceptIf(GetPropertyType(c.target) == DbType::String);
}

Verdict FilesOnMedia(const Case& c) {
    return AcceptIf(ContentTypeOf(c.target) != MMType::None, kRefusedQuietly);
}

Verdict FilesOnClass(const Case& c) {
    return IsClassBuilt(c.target) ? FilesOnMedia(c) : kRefusedQuietly;
}

Verdict FilesOnValue(const Case& c) {
    return c.drop.m_targetFolderCode == FolderCode::None ? FilesOnMedia(c) : kRefusedQuietly;
}

struct RuleEntry {
    DropKind source;
    DropKind target;
    DropRule rule;
    Verdict (*judge)(const Case&);
};

// A pair of kinds that is not listed has no rule.
constexpr RuleEntry DropRuleMatrix[] = {
    {DropKind::Class, DropKind::Class, DropRule::ClassOnClass, ClassOnClass},
    {DropKind::Class, DropKind::Property, DropRule::ClassOnProperty, ClassOnProperty},
    {DropKind::Class, DropKind::SuperclassPane, DropRule::ClassOnSuperclassPane, OnUnbuiltClass},
    {DropKind::Instance, DropKind::Class, DropRule::InstanceOnClass, InstanceOnClass},
    {DropKind::Instance, DropKind::Instance, DropRule::InstanceOnInstance, InstanceOnInstance},
    {DropKind::Instance, DropKind::Value, DropRule::InstanceOnValue, InstanceOnValue},
    {DropKind::Query, DropKind::Class, DropRule::QueryOnClass, QueryOnClass},
    {DropKind::Query, DropKind::Query, DropRule::QueryOnQuery, QueryOnQuery},
    {DropKind::Method, DropKind::Class, DropRule::MethodOnClass, Always},
    {DropKind::Method, DropKind::Method, DropRule::MethodOnMethod, MethodOnMethod},
    {DropKind::Reserved, DropKind::Property, DropRule::ReservedOnProperty, Always},
    {DropKind::Property, DropKind::Class, DropRule::PropertyOnClass, OnEditableClass},
    {DropKind::Property, DropKind::Property, DropRule::PropertyOnProperty, PropertyOnProperty},
    {DropKind::Value, DropKind::Instance, DropRule::ValueOnInstance, ValueOnInstance},
    {DropKind::Value, DropKind::Value, DropRule::ValueOnValue, ValueOnValue},
    {DropKind::Bitmap, DropKind::Class, DropRule::BitmapOnClass, BitmapOnClass},
    {DropKind::Bitmap, DropKind::Instance, DropRule::BitmapOnInstance, BitmapOnImage},
    {DropKind::Bitmap, DropKind::Query, DropRule::BitmapOnQuery, Never},
    {DropKind::Bitmap, DropKind::Value, DropRule::BitmapOnValue, BitmapOnValue},
    {DropKind::Text, DropKind::Class, DropRule::TextOnClass, OnUnbuiltClass},
    {DropKind::Text, DropKind::Instance, DropRule::TextOnInstance, Always},
    {DropKind::Text, DropKind::Query, DropRule::TextOnQuery, Always},
    {DropKind::Text, DropKind::Method, DropRule::TextOnMethod, Always},
    {DropKind::Text, DropKind::Property, DropRule::TextOnProperty, OnEditableProperty},
    {DropKind::Text, DropKind::Value, DropRule::TextOnValue, TextOnValue},
    {DropKind::Files, DropKind::Class, DropRule::FilesOnClass, FilesOnClass},
    {DropKind::Files, DropKind::Instance, DropRule::FilesOnInstance, FilesOnMedia},
    {DropKind::Files, DropKind::Value, DropRule::FilesOnValue, FilesOnValue},
};

// A class that is dropped on the class of a class inspector becomes a reference property of it.
constexpr RuleEntry kClassOnInspectedClass{DropKind::Class, DropKind::Class, DropRule::ClassOnProperty,
                                           OnEditableClass};

const RuleEntry* FindRule(DropKind source, DropKind target, BaseTree* view) {
    const auto* entry = std::ranges::find_if(
        DropRuleMatrix, [&](const RuleEntry& listed) { return listed.source == source && listed.target == target; });
    if (entry == std::end(DropRuleMatrix)) return nullptr;
    const bool inClassInspector =
        view && view->GetTreeMode() == TreeMode::MainProperties && IsClassInspector(view->GetOwnerMode());
    return entry->rule == DropRule::ClassOnClass && inClassInspector ? &kClassOnInspectedClass : entry;
}

bool IsData(DropKind kind) {
    return kind == DropKind::Instance || kind == DropKind::Value;
}

// The default display properties are no part of a class's definition.
bool IsLockedOut(const DropState& drop, DropKind source, DropKind target) {
    if (!InstanceDataEditable) return true;
    if (ClassDefinitionsEditable || IsData(source) || IsData(target)) return false;
    if (source != DropKind::Property) return true;
    const bool onDisplayFolder = drop.m_targetFolderCode == FolderCode::DefaultDisplay && !drop.m_sourceFolderFlag;
    const bool inFolder = target == DropKind::Property && drop.m_targetParentFolder != ParentFolderKind::None;
    return !onDisplayFolder && !inFolder;
}

Verdict Judge(const RuleEntry& entry, const DropState& drop, BaseTree* view, ODBBaseClassPtr& target) {
    if (!HasPayload(entry.source)) return entry.judge({drop, PayloadContent{}, view, target});
    if (!drop.m_payload) return kRefusedQuietly;
    // Only a collection can take a collection.
    if (IsData(entry.source) && (drop.m_payload->items.front().isCollection || drop.m_targetIsReference) &&
        !(drop.m_targetIsReference && entry.target == DropKind::Value)) {
        return IDS_INCOMPATIBLE_PASTE;
    }
    return entry.judge({drop, *drop.m_payload, view, target});
}

}  // namespace

DropRule DropState::EvaluateDropRule(DropKind sourceKind, DropKind targetKind, BaseTree* view, ODBBaseClassPtr& target,
                                     bool silent) const {
    if (sourceKind == DropKind::None || targetKind == DropKind::None || !target) return DropRule::None;
    if (IsLockedOut(*this, sourceKind, targetKind)) return DropRule::None;

    const RuleEntry* entry = FindRule(sourceKind, targetKind, view);
    const Verdict verdict = entry ? Judge(*entry, *this, view, target) : IDS_INCOMPATIBLE_PASTE;
    if (verdict == kAccepted) return entry->rule;
    if (verdict != kRefusedQuietly && !silent) AppMessageBox(verdict);
    return DropRule::None;
}
