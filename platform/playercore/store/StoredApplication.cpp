/*
 * Copies an application's files between its database instance and a folder, and loads its queries
 * straight from the database. FetchApplication and StoreApplication walk the same table of
 * properties and extensions, so an entry added there works in both directions. The palette is not
 * in the table, because it is stored inside the preferences and is unpacked into a file of its own
 * on fetching.
 */
#include "platform/playercore/store/StoredApplication.h"

#include "platform/database/Database.h"
#include "platform/playercore/store/ApplicationFiles.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/win/Text.h"

namespace core {
namespace {

constexpr struct {
    const char* property;
    const char* extension;
} kApplicationFiles[] = {
    {schema::kQueries, kQueriesExtension},
    {schema::kPreferences, kPreferencesExtension},
    {schema::kHtmlPage, kWebPageExtension},
};

}  // namespace

SmartRef<DataInstance> FindApplication(const SmartRef<ObjectDatabase>& database, const char* oid) {
    return FindLibraryInstance(database, schema::kApplicationClass, oid);
}

SmartRef<DataInstance> FindSceneByName(const SmartRef<DataInstance>& application, const std::string& name) {
    for (const SmartRef<DataInstance>& scene : ScenesOf(application)) {
        // Case is ignored, and the first match in the order of the collection wins.
        if (win::EqualsNoCase(scene->GetName(), name)) return scene;
    }
    return nullptr;
}

std::vector<SmartRef<DataInstance>> ScenesOf(const SmartRef<DataInstance>& application) {
    return MembersOf(application, schema::kScenes);
}

void FetchApplication(const SmartRef<DataInstance>& application, const std::string& folder) {
    const std::string name = application->GetName();
    const win::Bytes preferences = StoredFile(application, schema::kPreferences).value_or(win::Bytes());
    // The preferences are parsed before a file is touched, so damaged ones throw with the folder
    // unchanged. Preferences without a palette remove a palette file left from before.
    ReplaceCacheFile(ApplicationPalettePath(folder), ParsePreferences(preferences, name).palette);
    for (const auto& [property, extension] : kApplicationFiles) {
        ReplaceCacheFile(OwnedFilePath(folder, name, extension), StoredFile(application, property));
    }
}

void StoreApplication(const SmartRef<DataInstance>& application, const std::string& folder,
                      const std::string& cachedName) {
    DbSavepoint savepoint(application->GetObjectDatabase());
    for (const auto& [property, extension] : kApplicationFiles) {
        // The file is looked up under cachedName but stored under the application's present name,
        // so the two may differ after a renaming. A file that is missing from the folder leaves
        // its stored object as it was.
        StoreOwnedFile(application, property, application->GetName(), extension,
                       OwnedFilePath(folder, cachedName, extension));
    }
    ThrowIfFailed(savepoint.Commit());
}

void LoadStoredQueries(const SmartRef<DataInstance>& application, CQueryManager& queries) {
    // An application without stored queries leaves the manager as it is.
    if (const std::optional<win::Bytes> bytes = StoredFile(application, schema::kQueries)) {
        ParseQueryFile(*bytes, queries, application->GetName());
    }
}

}  // namespace core
