/*
 * Moves applications and scenes between the database and the cache folder: an oid is resolved to
 * its stored instance, which is then handed to the store functions in core. The members that take
 * an oid give false when that lookup finds nothing. Saving also needs the name that the cache
 * files carry, which the active document knows better than the database. JustOpenScene and
 * JustCloseScene treat m_projectsSetAside as a stack, so openings and closings have to be nested.
 * The remaining members look for names, descriptions and property values.
 */
#include "platform/playercore/DbUtil.h"

#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/playercore/store/StoredApplication.h"
#include "platform/playercore/store/StoredScene.h"
#include "platform/win/Files.h"
#include "platform/win/Text.h"

namespace {

// What is open keeps the name that its files were given, also when it is renamed in the database meanwhile.
std::string CachedNameOfScene(DataInstance& scene) {
    // The open scene is recognised by its oid. If it was opened as "Intro" and is now called
    // "Start" in the database, this gives "Intro", under which its files lie; a scene that is not
    // open gives its database name.
    const CScene* open = GetQuildoc()->GetActiveScene();
    return open && open->Oid() == scene.GetOID() ? open->GetSceneName() : scene.GetName();
}

std::string CachedNameOfApplication(DataInstance& application) {
    const CProject* open = GetQuildoc()->GetActiveProject();
    return open && open->Oid() == application.GetOID() ? open->GetProjectName() : application.GetName();
}

// A file that does not exist counts as removed, so false means that an existing file could not be
// deleted.
bool RemoveFile(const std::string& path) {
    return !win::IsFile(path) || DeleteFileA(path.c_str());
}

bool RemoveOwnedFiles(const std::string& folder, const char* name, std::initializer_list<const char*> extensions) {
    bool removed = true;
    for (const char* extension : extensions) {
        const std::string path = core::OwnedFilePath(folder, name, extension);
        // A scene's name can lead to the very path of the application's palette. That file is
        // passed over here, since it must survive the cleaning of a single scene; CleanFiles
        // removes it with the application. The &= keeps the loop going after a failure, so the
        // other files are still tried.
        if (!core::IsApplicationPalette(path)) removed &= RemoveFile(path);
    }
    return removed;
}

}  // namespace

bool CDbUtil::GetApplicationFromDB(SmartRef<ObjectDatabase> database, const char* oid) {
    const SmartRef<DataInstance> application = core::FindApplication(database, oid);
    if (!application) return false;
    core::FetchApplication(application, core::CacheFolder());
    return true;
}

bool CDbUtil::GetSceneFromDB(SmartRef<ObjectDatabase> database, const char* oid) {
    const SmartRef<DataInstance> scene = core::FindScene(database, oid);
    if (!scene) return false;
    core::FetchSceneForEditing(scene);
    return true;
}

void CDbUtil::GetSceneContent(SmartRef<DataInstance> scene) {
    if (scene) core::FetchMissingContent(scene);
}

bool CDbUtil::SaveApplicationToDB(SmartRef<ObjectDatabase> database, const char* oid) {
    const SmartRef<DataInstance> application = core::FindApplication(database, oid);
    if (!application) return false;
    core::StoreApplication(application, core::CacheFolder(), CachedNameOfApplication(*application));
    return true;
}

bool CDbUtil::SaveSceneToDB(SmartRef<ObjectDatabase> database, const char* oid) {
    const SmartRef<DataInstance> scene = core::FindScene(database, oid);
    // The null check has to come first, because the name is read through the reference. Unlike an
    // application's save, this one passes on the result of the store itself.
    return scene && core::StoreScene(scene, core::CacheFolder(), CachedNameOfScene(*scene));
}

bool CDbUtil::DeleteMaps(SmartRef<ObjectDatabase> database, const char* sceneOid) {
    const SmartRef<DataInstance> scene = core::FindScene(database, sceneOid);
    if (!scene) return false;
    core::DropCompiledForm(scene);
    return true;
}

bool CDbUtil::ObjectPropertyFiletoDB(SmartRef<ObjectDatabase> database, SmartRef<DataInstance> owner,
                                     const char* property, const char* name, const char* extension,
                                     const char* folder) {
    if (!database || !owner) return false;
    // Opened before the store and committed only when the store gives true. A false result or an
    // exception leaves the savepoint uncommitted.
    DbSavepoint savepoint(database);
    return core::StoreOwnedFile(owner, property, name, extension, core::OwnedFilePath(folder, name, extension)) &&
           ThrowIfFailed(savepoint.Commit());
}

bool CDbUtil::CleanFiles(const char* sceneName, const char* applicationName) {
    using namespace core;
    const std::string folder = GetQuildoc()->GetVaroCache();
    // Without a cache folder nothing is touched, and the call counts as failed.
    if (folder.empty()) return false;
    bool removed = true;
    if (sceneName && *sceneName) {
        removed &=
            RemoveOwnedFiles(folder, sceneName, {kPageExtension, kTableExtension, kPaletteExtension, kBackupExtension});
    }
    if (applicationName && *applicationName) {
        removed &=
            RemoveOwnedFiles(folder, applicationName, {kQueriesExtension, kPreferencesExtension, kWebPageExtension});
        // The path of this palette depends on the folder alone and not on the application's name,
        // so it is removed apart from the named files.
        removed &= RemoveFile(ApplicationPalettePath(folder));
    }
    return removed;
}

bool CDbUtil::FileExists(const char* path) const {
    return path && win::IsFile(path);
}

bool CDbUtil::JustOpenScene(SmartRef<DataInstance> application, SmartRef<DataInstance> scene) {
    if (!application || !scene || !application->GetOID() || !scene->GetOID()) return false;
    // The project is built completely, with its queries and bindings, before it is exchanged. An
    // exception on the way therefore leaves the active project as it was.
    auto project = std::make_shared<CProject>(application->GetName(), application->GetOID(),
                                              application->GetObjectDatabase(), /*folder=*/"");
    core::LoadStoredQueries(application, *project->GetQueryManager());
    project->SetActiveScene(std::make_unique<CScene>(scene->GetName(), scene->GetOID(), core::StoredBindings(scene)));
    m_projectsSetAside.push_back(GetQuildoc()->ExchangeProject(std::move(project)));
    return true;
}

// The arguments play no part: the latest opening is the one undone. If P is active and A and then
// B are opened, the stack holds P, A; the first close brings back A, the second P, and a third
// gives false. The project that was opened is released here, unless someone else shares it.
bool CDbUtil::JustCloseScene(SmartRef<DataInstance>, SmartRef<DataInstance>) {
    if (m_projectsSetAside.empty()) return false;
    GetQuildoc()->ExchangeProject(std::move(m_projectsSetAside.back()));
    m_projectsSetAside.pop_back();
    return true;
}

// False also when the database or the name is null, so only true is a definite answer.
bool CDbUtil::ChkForDupAppName(SmartRef<ObjectDatabase> database, const char* name) const {
    if (!database || !name) return false;
    const auto cls = database->GetClassData(kThrowOnError, schema::kLibraryFamily, schema::kApplicationClass);
    for (const auto& application : cls->GetApplicationInstances()) {
        if (win::EqualsNoCase(application->GetName(), name)) return true;
    }
    return false;
}

bool CDbUtil::ChkForDupScnName(SmartRef<DataInstance> application, const char* name) const {
    // An application without the scenes property has no names that could clash, so it is not
    // searched.
    if (!application || !name || !application->GetPropertyInfo(schema::kScenes)) return false;
    return core::FindSceneByName(application, name).IsLive();
}

bool CDbUtil::GetDesc(SmartRef<DataInstance> scene, std::string* text) const {
    if (!scene) return false;
    const SmartRef<PropertyInfo> description = core::RequireProperty(scene, schema::kDescription);
    *text = description->IsNil() ? kNoDescriptionText : description->GetValueAsString();
    return true;
}

bool CDbUtil::SetDesc(SmartRef<DataInstance> scene, const char* text) {
    if (!scene) return false;
    // Null and empty text are both written as kNilText, so clearing a description does not store
    // an empty string.
    return core::RequireProperty(scene, schema::kDescription)
        ->SetValueAsString(kThrowOnError, text && *text ? text : kNilText);
}

SmartRef<PropertyInfo> CDbUtil::FindPropertyInDataInstance(SmartRef<DataInstance> instance, const char* name) const {
    return instance && name ? instance->GetPropertyInfo(name) : nullptr;
}

// The given property only lends its name; the result belongs to an instance. If the first two
// instances have it nil and the third has it set, the third one's is returned.
SmartRef<PropertyInfo> CDbUtil::GetRealProperty(SmartRef<PropertyInfo> property, SmartRef<ClassData> cls) const {
    if (!property || !cls) return nullptr;
    for (const auto& instance : cls->GetInstances(/*ownOnly=*/false)) {
        SmartRef<PropertyInfo> onInstance = instance->GetPropertyInfo(property->GetName());
        if (onInstance && !onInstance->IsNil()) return onInstance;
    }
    return nullptr;
}

SmartRef<PropertyInfo> CDbUtil::GetPropertyOfSet(SmartRef<PropertyInfo> property, SmartRef<ClassData> cls) const {
    const SmartRef<PropertyInfo> collection = GetRealProperty(property, cls);
    const SmartRef<Value> value = collection ? collection->GetValue() : nullptr;
    if (!value) return nullptr;
    // Returns in its first pass, which takes the first member without an index. An empty
    // collection skips the loop and gives null.
    for (const auto& member : value->GetValueCollection()) return member->GetPropertyInfo();
    return nullptr;
}
