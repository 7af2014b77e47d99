/*
 * Erases an instance, and with `cascade` what belongs to it beforehand. An application deletes its
 * scenes through DeleteDataInstance with cascade on, so each scene clears its own content first; a
 * scene deletes its members without cascade. The content has to go before the owner, because it is
 * reached through the owner's properties.
 */
#include "editor/dbupdate/instances/InstanceDeletion.h"

#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/instances/OwnedObjects.h"
#include "platform/classlib/app/WaitCursor.h"

namespace {

// Every member goes, whoever's name it has.
void DeleteCollectionMembers(DataInstance& owner, const MemberProperty& property, bool cascade) {
    const auto collection = OpenCollection(owner, property);
    if (!collection) return;
    // The members rely on the block that is already held, so this must not be called without one.
    for (const auto& member : InstancesIn(collection)) DeleteDataInstance(member, /*callerHoldsBlock=*/true, cascade);
    collection->SetValueAsSet(nullptr);
}

void DeleteFileObjectProperty(DataInstance& owner, const FileProperty& property) {
    const auto file = ReferencedObject(owner, property.name);
    if (!file) return;
    // The reference is cleared in either case, but the file is erased only if it is named after
    // its owner. For a scene "Intro", "Intro.bmp" is erased, while "Logo.bmp" is merely let go.
    owner.GetPropertyInfo(property.name)->SetValueAsString(kNilText);
    if (SplitFileExtension(*file, owner.GetName())) file->Erase();
}

void DeleteFileObjects(DataInstance& owner) {
    for (const FileProperty& property : FilePropertiesOf(owner)) DeleteFileObjectProperty(owner, property);
}

}  // namespace

bool DeleteDataInstance(ODBBaseClassPtr object, bool callerHoldsBlock, bool cascade) {
    const auto instance = object.As<DataInstance>();
    const DbUpdateScope update(callerHoldsBlock, /*noBusyCallback=*/cascade);
    if (!update || !instance) return false;

    const CWaitCursor wait;
    if (cascade && IsScene(*instance)) DeleteSceneContent(instance);
    if (cascade && IsApplication(*instance)) DeleteApplicationScenes(instance);
    return instance->Erase();
}

void DeleteSceneContent(SmartRef<DataInstance> scene) {
    if (!scene) return;
    DeleteCollectionMembers(*scene, kContentProperty, /*cascade=*/false);
    DeleteCollectionMembers(*scene, kMapsProperty, /*cascade=*/false);
    DeleteFileObjects(*scene);
}

void DeleteApplicationScenes(SmartRef<DataInstance> application) {
    if (!application) return;
    DeleteCollectionMembers(*application, kScenesProperty, /*cascade=*/true);
    DeleteFileObjects(*application);
}
