// The process's one document: its connections, its local cache, and the application and scene that are open.
//
// Conventions of the whole player core: everything runs on the user-interface thread and uses the database directly,
// never through a job. Members marked "any thread" may also be called from the database thread.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/connections/ConnectionMngr.h"
#include "platform/database/hliptrs.h"
#include "platform/playercore/ApplicationProperty.h"
#include "platform/playercore/DbUtil.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/playercore/Project.h"
#include "platform/playercore/Scene.h"

class CQuillonDoc {
public:
    CQuillonDoc();

    // Any thread. The project and the scene are null when none is open.
    CConnectionMngr* GetConnectionManager() { return &m_connections; }
    CDbUtil* GetDbUtil() { return &m_dbUtil; }
    CApplicationProperty* GetAppProp() { return &m_applicationProperty; }
    CProject* GetActiveProject() const;
    CScene* GetActiveScene() const;
    // Any thread. An existing folder, ending in a backslash; empty when there is none.
    std::string GetVaroCache();
    // The cache file of a scene or application, whose name may be anything. The extension includes its dot.
    std::string GetCacheFilePath(const char* ownerName, const char* extension);

    // The database of the connection that was connected last, or null.
    SmartRef<ObjectDatabase> GetODB() const;
    // Runs the chooser and connects. Gives the connection's id, or 0 when the user cancelled or it failed.
    unsigned NewConnection();
    // Shows why, when it fails.
    bool ConnectUsing(unsigned connectionId);

    // Replaces the active project with the application of that name, whose files are in the cache. An empty name
    // makes a blank project that is never stored. A damaged file is reported, and leaves the project as it was.
    bool NewProject(const char* name, const char* oid);
    void CleanUp();

    // The stage.
    HWND GetMainWindow() const;
    void ExitApp();

    // The host's settings. The getters give zeros without a host, and negative sizes are ignored.
    void GetSize(int* width, int* height) const;
    void SetSize(int width, int height);
    void GetPreferences(int* outlines, int* reloadLast, int* centre) const;
    void SetPreferences(int outlines, int reloadLast, int centre);
    void GetGridSettings(int* shown, int* snap, int* width, int* height, int* colour) const;
    void SetGridSettings(int shown, int snap, int width, int height, int colour);

    void RegisterSelectionChangedCallback(SelectionChangedCallback callback) { m_onSelectionChanged = callback; }
    void RegisterValueChangedCallback(ValueChangedCallback callback) { m_onValueChanged = callback; }

    // The rest is for the player core.
    void NotifySelectionChanged() const;
    void NotifyValueChanged(KFObject* object, DWORD propertyId, void* value, int type) const;
    // Gives back the project that was active.
    std::shared_ptr<CProject> ExchangeProject(std::shared_ptr<CProject> project);
    // Any thread: keeps the project alive while the caller reads it.
    std::shared_ptr<CProject> ShareProject() const;

private:
    CConnectionMngr m_connections;
    CDbUtil m_dbUtil;
    CApplicationProperty m_applicationProperty;
    mutable std::mutex m_lock;
    std::shared_ptr<CProject> m_project;
    SelectionChangedCallback m_onSelectionChanged = nullptr;
    ValueChangedCallback m_onValueChanged = nullptr;
};

// Any thread. Made at first use; it needs no host.
CQuillonDoc* GetQuildoc();
