/*
 * Renames an instance and, on request, the files named after it. The files come first, because
 * they are recognised by the owner's old name, and the naming property is written last.
 * AllOrNothing encloses both steps, so a write that fails halfway does not leave files with a name
 * that their owner never got.
 */
#include "editor/dbupdate/instances/InstanceRenaming.h"

#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/instances/OwnedObjects.h"

namespace {

// The helpers are false only for a write that fails. The owner still has its old name.

bool RenameIfOwned(const SmartRef<DataInstance>& file, DataInstance& owner, const std::string& newOwnerName) {
    std::string extension;
    // With the owner going from "Intro" to "Opening", "Intro.bmp" yields the extension ".bmp" and
    // becomes "Opening.bmp". A file with another name is not the owner's; skipping it counts as
    // success.
    if (!file || !SplitFileExtension(*file, owner.GetName(), &extension)) return true;
    const auto naming = NamingPropertyOf(*file);
    return !naming || naming->SetValueAsString((newOwnerName + extension).c_str());
}

bool RenameCollectionFiles(DataInstance& scene, const std::string& newName) {
    return std::ranges::all_of(InstancesIn(OpenCollection(scene, kContentProperty)),
                               [&](const auto& file) { return RenameIfOwned(file, scene, newName); });
}

bool RenameFileObjectProperty(DataInstance& owner, const FileProperty& property, const std::string& newName) {
    return RenameIfOwned(ReferencedObject(owner, property.name), owner, newName);
}

bool RenameOwnedFiles(DataInstance& owner, const std::string& newName) {
    const CWaitCursor wait;
    if (IsScene(owner) && !RenameCollectionFiles(owner, newName)) return false;
    // Stops at the first write that fails, and the caller then gives up the whole renaming.
    return std::ranges::all_of(FilePropertiesOf(owner), [&](const FileProperty& property) {
        return RenameFileObjectProperty(owner, property, newName);
    });
}

}  // namespace

bool SetDataInstanceName(const char* name, ODBBaseClassPtr object, bool callerHoldsBlock, bool renameFiles) {
    const auto instance = object.As<DataInstance>();
    if (!name || !*name || !instance) return false;
    const DbUpdateScope update(callerHoldsBlock, /*noBusyCallback=*/renameFiles);
    const auto naming = update ? NamingPropertyOf(*instance) : nullptr;
    if (!naming || !MayChangeValue(naming)) return false;

    const auto rename = [&] {
        // Swapping these two would leave the files unrecognised, since the owner's name would
        // already be the new one.
        return (!renameFiles || RenameOwnedFiles(*instance, name)) && naming->SetValueAsString(name);
    };
    return Reported(AllOrNothing(instance, rename), naming);
}
