// An open application: its queries, its default display properties and its open scene.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/database/hliptrs.h"
#include "platform/playercore/DefaultProperties.h"
#include "platform/playercore/store/FileSnapshot.h"
#include "platform/queries/QueryManager.h"

class CScene;

class CProject {
public:
    // `folder` holds the application's files.
    CProject(std::string name, std::string oid, SmartRef<ObjectDatabase> database, std::string folder);
    ~CProject();

    // Empty for a blank project.
    const std::string& GetProjectName() const { return m_name; }
    CQueryManager* GetQueryManager() { return &m_queries; }
    // Any thread.
    CScene* GetActiveScene() const { return m_activeScene; }

    // Both show the stage and make the active scene, which is named after the file.
    bool OpenScene(const char* pagePath, const char* oid);
    bool NewScene(const char* pagePath, const char* oid);
    // Fails when the author has put another page on the stage meanwhile.
    bool SaveScene(const char* pagePath);
    // Asks nothing.
    void CloseScene();
    void RunScene();
    void StopScene();

    // Writes the queries and the preferences into the cache.
    bool SaveAppFiles();
    // After a change of the queries, the default display properties or the cached HTML page.
    bool IsProjectDirty() const;
    void SetProjectDirtyFlag(bool dirty);

    // The rest is for the player core.
    const std::string& Oid() const { return m_oid; }
    const std::string& Folder() const { return m_folder; }
    SmartRef<ObjectDatabase> Database() const;
    core::DefaultPropertyTable& DefaultProperties() { return m_defaultProperties; }
    // Throws ErrorInfo for a damaged file; a missing one is empty.
    void LoadAppFiles();
    // Leaves the stage alone.
    void SetActiveScene(std::unique_ptr<CScene> scene);

private:
    std::string FilePath(const char* extension) const;
    void ShowScene(const char* pagePath, const char* oid);

    std::string m_name;
    std::string m_oid;
    SmartRef<ObjectDatabase> m_database;
    std::string m_folder;
    CQueryManager m_queries;
    core::DefaultPropertyTable m_defaultProperties;
    core::FileSnapshot m_storedWebPage;
    bool m_dirty = false;
    std::atomic<CScene*> m_activeScene = nullptr;
    std::unique_ptr<CScene> m_scene;
    // A database job may still hold the pointer to the scene that was active before.
    std::unique_ptr<CScene> m_previousScene;
};
