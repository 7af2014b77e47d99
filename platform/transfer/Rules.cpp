/*
 * Decides whether a manifest may be imported, and throws at the first thing it refuses.
 * CheckManifest passes the application and each scene to CheckOwner, with the list of file
 * properties that fits the kind of owner. It compares the scenes with each other itself, as
 * CheckOwner sees one owner at a time.
 */
#include "platform/transfer/Rules.h"

#include <algorithm>
#include <set>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace transfer {
namespace {

constexpr std::string_view kForbiddenInNames = "<>;:\"/\\|.,~&?*[]";

bool IsValidOwnerName(const std::string& name) {
    const auto isForbidden = [](char c) {
        // Without the cast, letters above 127 would be negative where char is signed, and would be
        // refused as control characters.
        return static_cast<unsigned char>(c) < ' ' || kForbiddenInNames.find(c) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= kMaxOwnerNameLength && std::ranges::none_of(name, isForbidden);
}

void CheckOwner(const ExportedOwner& owner, FileProperties properties) {
    if (!IsValidOwnerName(owner.name))
        throw TransferError("\"" + owner.name + "\" is not a valid name for an application or a scene.");
    for (const ExportedFile& file : owner.files) {
        // The property is compared by its text, not by pointer. A file name passes only if
        // SafeFileName would leave it unchanged.
        if (std::ranges::find(properties, file.property) == properties.end() ||
            win::SafeFileName(file.name) != file.name)
            throw TransferError("\"" + file.name + "\" is not a valid file of \"" + owner.name + "\".");
    }
}

}  // namespace

void CheckManifest(const Manifest& manifest) {
    CheckOwner(manifest.application, kApplicationFiles);
    std::set<std::string> sceneNames;
    for (const ExportedOwner& scene : manifest.scenes) {
        CheckOwner(scene, kSceneFiles);
        // Names that differ only in case count as one: after "Main", a scene "MAIN" is refused.
        if (!sceneNames.insert(win::ToLower(scene.name)).second)
            throw TransferError("Two scenes are named \"" + scene.name + "\".");
    }
}

}  // namespace transfer
