// Moves applications and scenes between the database and the local cache, and compiles and publishes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"

class CProject;

// What GetDesc gives for a scene without a description.
inline constexpr char kNoDescriptionText[] = "<<NIL>>";

// A failure of the database or of a cache file is thrown as an ErrorInfo, except where a member says otherwise. Each
// store is all or nothing.
class CDbUtil {
public:
    // These replace the owner's cache files, and succeed also when nothing is stored yet. False for an unknown id.
    bool GetApplicationFromDB(SmartRef<ObjectDatabase> database, const char* oid);
    bool GetSceneFromDB(SmartRef<ObjectDatabase> database, const char* oid);
    // Writes those content files that the cache lacks.
    void GetSceneContent(SmartRef<DataInstance> scene);

    bool SaveApplicationToDB(SmartRef<ObjectDatabase> database, const char* oid);
    bool SaveSceneToDB(SmartRef<ObjectDatabase> database, const char* oid);
    // Drops the scene's compiled form, which a save has outdated.
    bool DeleteMaps(SmartRef<ObjectDatabase> database, const char* sceneOid);
    // Stores the file folder + name + extension in that property of its owner, who is called `name`.
    bool ObjectPropertyFiletoDB(SmartRef<ObjectDatabase> database, SmartRef<DataInstance> owner, const char* property,
                                const char* name, const char* extension, const char* folder);

    // Removes their files from the cache. Either name may be null or empty.
    bool CleanFiles(const char* sceneName, const char* applicationName);
    bool FileExists(const char* path) const;

    // Makes the two active from their stored queries and bindings, touching neither the stage nor the cache, until
    // JustCloseScene brings back what was active before.
    bool JustOpenScene(SmartRef<DataInstance> application, SmartRef<DataInstance> scene);
    bool JustCloseScene(SmartRef<DataInstance> application, SmartRef<DataInstance> scene);

    // True when the name is taken, ignoring case.
    bool ChkForDupAppName(SmartRef<ObjectDatabase> database, const char* name) const;
    bool ChkForDupScnName(SmartRef<DataInstance> application, const char* name) const;

    bool GetDesc(SmartRef<DataInstance> scene, std::string* text) const;
    bool SetDesc(SmartRef<DataInstance> scene, const char* text);

    // A scene without a stored page, or one that uses a class or query that is gone, does not compile. Both show why
    // and throw nothing. CompileScene gives the scene's name, or an empty text.
    std::string CompileScene(SmartRef<ObjectDatabase> database, const char* oid);
    bool CompileApplication(SmartRef<ObjectDatabase> database, const char* oid);
    // Writes the connection file and the HTML page that plays the scene. Gives `htmlPath`; empty when a file could not
    // be written.
    std::string PublishScene(SmartRef<ObjectDatabase> database, const char* applicationOid, const char* sceneOid,
                             const char* htmlPath, const char* connectionFilePath, const char* server,
                             unsigned connectionId);

    // Drops the compiled form of all its scenes.
    bool PrepareToMoveApplication(SmartRef<ObjectDatabase> database, SmartRef<DataInstance> application);
    // Makes the export's folder below `folder`. Asks before an earlier export is replaced, and shows its own errors.
    bool PrepareToExportApplication(SmartRef<ObjectDatabase> database, SmartRef<DataInstance> application,
                                    const char* folder);

    SmartRef<PropertyInfo> FindPropertyInDataInstance(SmartRef<DataInstance> instance, const char* name) const;
    // The property on the first instance of the class where it is set, or null. For a collection, GetPropertyOfSet
    // gives its first member.
    SmartRef<PropertyInfo> GetRealProperty(SmartRef<PropertyInfo> property, SmartRef<ClassData> cls) const;
    SmartRef<PropertyInfo> GetPropertyOfSet(SmartRef<PropertyInfo> property, SmartRef<ClassData> cls) const;

private:
    std::vector<std::shared_ptr<CProject>> m_projectsSetAside;
};
