#include "editor/dbupdate/instances/SceneCopies.h"

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/instances/InstanceDeletion.h"
#include "editor/dbupdate/instances/InstanceRenaming.h"
#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/dbupdate/instances/OwnedObjectCopies.h"
#include "editor/foundation/views/BaseTree.h"

namespace {

using Instance = SmartRef<DataInstance>;

// The steps here fail as those of OwnedObjectCopies.h do, and run inside RunCopy.
template <class Steps>
bool RunCopy(const Instance& source, Steps steps) {
    return Reported(WithWaitCursor([&] { return AllOrNothing(source, steps); }), source);
}

bool IsStorable(const Instance& draft) {
    return draft && draft->ReadyToGo() == Readiness::Storable;
}

bool CopyFileObjects(DataInstance& source, DataInstance& target) {
    return std::ranges::all_of(FilePropertiesOf(source), [&](const FileProperty& property) {
        return CopyFileObjectProperty(source, target, property);
    });
}

bool ResetProperties(DataInstance& instance, std::initializer_list<const char*> properties) {
    return std::ranges::all_of(properties,
                               [&](const char* name) { return SetStringPropertyByName(instance, name, kNilText); });
}

void RunInitScene(const Instance& scene, const Instance& application) {
    constexpr int kFirstArgument = 1;  // after the entry of the result
    const auto method = scene->GetMethodInfo(schema::kInitScene);
    const auto parameters = method ? method->GetParameters() : nullptr;
    const auto parameter = parameters ? parameters->At(kFirstArgument) : nullptr;
    if (parameter && parameter->SetValueAsReference(application)) method->Invoke(kThrowOnError, scene);
}

// `scene` starts out with the source's values, and so shares all its content.
bool CopySceneContent(const Instance& application, DataInstance& source, DataInstance& scene, const char* newName) {
    return SetInstanceName(scene, newName) && CopyFileObjects(source, scene) &&
           ResetProperties(scene, {schema::kSdo, schema::kOidGo}) &&
           SetReferencePropertyByName(scene, schema::kOwningApplication, application) &&
           CopyCollectionMembers(source, scene, kMapsProperty) &&
           CopyCollectionMembers(source, scene, kContentProperty);
}

Instance AddSceneCopy(const Instance& application, DataInstance& source, const char* newName) {
    const Instance scene = source.Clone(nullptr);
    if (!IsStorable(scene) || scene->Add() != 0) return nullptr;
    RunInitScene(scene, application);
    if (!CopySceneContent(application, source, *scene, newName)) return nullptr;
    const auto scenes = OpenCollection(*application, kScenesProperty);
    return !scenes || scenes->AddValueAsReference(scene) ? scene : nullptr;
}

// `application` starts out with the source's values, and so shares its scenes and files.
bool CopyApplicationContent(DataInstance& source, const Instance& application, const char* newName) {
    const auto scenes = OpenCollection(*application, kScenesProperty);
    const auto addCopy = [&](const Instance& scene) { return AddSceneCopy(application, *scene, nullptr).IsLive(); };
    return SetInstanceName(*application, newName) && (!scenes || scenes->SetValueAsSet(nullptr)) &&
           std::ranges::all_of(InstancesIn(OpenCollection(source, kScenesProperty)), addCopy) &&
           CopyFileObjects(source, *application);
}

Instance AddApplicationCopy(DataInstance& source, const char* newName) {
    const Instance application = source.Clone(nullptr);
    if (!IsStorable(application) || !AddDataInstance(application, /*callerHoldsBlock=*/true)) return nullptr;
    if (const auto method = application->GetMethodInfo(schema::kInitApplication)) method->Invoke(application);
    return CopyApplicationContent(source, application, newName) ? application : nullptr;
}

// The application under which the window lists its caret item, or else the one that the scene names.
Instance ApplicationOf(DataInstance& scene, CWnd* window) {
    const auto* tree = CWnd::IsLive(window) ? dynamic_cast<const BaseTree*>(window) : nullptr;
    const HTREEITEM caret = tree ? tree->GetSelectedItem() : nullptr;
    const auto listed =
        caret ? tree->GetItemObject(tree->GetTreeCtrl().GetParentItem(caret)).As<DataInstance>() : nullptr;
    return listed ? listed : ReferencedObject(scene, schema::kOwningApplication);
}

bool OverwriteValues(DataInstance& source, const Instance& target) {
    const Instance draft = source.Copy(target);
    return IsStorable(draft) && draft->Update();
}

bool OverwriteWithContent(CWnd* window, DataInstance& source, const Instance& target, const char* newName) {
    if (IsScene(*target)) {
        const Instance application = ApplicationOf(*target, window);
        DeleteSceneContent(target);
        return OverwriteValues(source, target) && ResetProperties(*target, {schema::kSdt, schema::kOidGot}) &&
               CopySceneContent(application, source, *target, newName);
    }
    if (IsApplication(*target)) {
        DeleteApplicationScenes(target);
        return OverwriteValues(source, target) && ResetProperties(*target, {schema::kQueries, schema::kPreferences}) &&
               CopyApplicationContent(source, target, newName);
    }
    return OverwriteValues(source, target);
}

bool IsOverwriteConfirmed(DataInstance& source, DataInstance& target, bool withContent) {
    if (!withContent) return IsUpdateConfirmed(IDS_CONFIRM_COPY_INSTANCE_DATA, source.GetName(), target.GetName());
    if (!IsScene(target) && !IsApplication(target)) return true;
    return IsUpdateConfirmed(IsScene(target) ? IDS_CONFIRM_REPLACE_SCENE : IDS_CONFIRM_REPLACE_APPLICATION,
                             target.GetName(), source.GetName());
}

bool CopyValuesOrInspect(CWnd* window, const Instance& source, const Instance& target) {
    const Instance draft = Reported(WithWaitCursor([&] { return source->Copy(target); }), source);
    const Readiness readiness = draft ? draft->ReadyToGo() : Readiness::Unusable;
    if (readiness == Readiness::Storable) return UpdateDataInstance(draft, /*callerHoldsBlock=*/true);
    return readiness == Readiness::Incomplete && OpenInspectorOnInstance(window, draft, PendingCommit::Update);
}

}  // namespace

SmartRef<DataInstance> CopySceneToApplication(SmartRef<DataInstance> application, ODBBaseClassPtr scene,
                                              const char* newName, bool callerHoldsBlock) {
    const Instance source = scene.As<DataInstance>();
    const DbUpdateScope update(callerHoldsBlock, /*noBusyCallback=*/true);
    if (!update || !source || !application) return nullptr;
    Instance copy;
    const auto steps = [&] {
        copy = AddSceneCopy(application, *source, newName);
        return copy.IsLive();
    };
    return RunCopy(source, steps) ? copy : nullptr;
}

SmartRef<DataInstance> CopyApplication(ODBBaseClassPtr application, const char* newName, bool callerHoldsBlock) {
    const Instance source = application.As<DataInstance>();
    const DbUpdateScope update(callerHoldsBlock, /*noBusyCallback=*/true);
    if (!update || !source) return nullptr;
    Instance copy;
    const auto steps = [&] {
        copy = AddApplicationCopy(*source, newName);
        return copy.IsLive();
    };
    return RunCopy(source, steps) ? copy : nullptr;
}

bool CopyInstanceData(CWnd* window, ODBBaseClassPtr sourceObject, ODBBaseClassPtr targetObject, bool callerHoldsBlock,
                      bool withContent, const char* newName) {
    const Instance source = sourceObject.As<DataInstance>();
    const Instance target = targetObject.As<DataInstance>();
    if (!source || !target || !IsOverwriteConfirmed(*source, *target, withContent)) return false;
    const DbUpdateScope update(callerHoldsBlock);
    if (!update) return false;
    if (!withContent) return CopyValuesOrInspect(window, source, target);

    // Deleting the target's content would leave nothing to copy.
    if (source == target) {
        return !newName || SetDataInstanceName(newName, target, /*callerHoldsBlock=*/true, /*renameFiles=*/true);
    }
    return RunCopy(source, [&] { return OverwriteWithContent(window, *source, target, newName); });
}
