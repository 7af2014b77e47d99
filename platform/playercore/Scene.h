// An open scene: the page on the stage, its content files and the objects on it that are bound to the database.
#pragma once

#include <windows.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/playercore/VaroObject.h"
#include "platform/playercore/store/FileSnapshot.h"

class KFObject;
struct KFProperty;

// A global memory block that holds a live DragPayload.
using _TreeData = HGLOBAL;

// The files that an object can have as its content.
enum class ContentKind { Cursor = 1, UpBitmap, DownBitmap, ReadOnlyBitmap, UpSound, DownSound };

// What ShowColorDlg stores on Cancel. It is also accepted on entry.
inline constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

class CScene {
public:
    // The scene whose page has just been put on the stage.
    CScene(std::string pagePath, std::string oid);
    // A scene that stays in the database, of which only the bindings are known.
    CScene(std::string name, std::string oid, std::vector<core::NamedBinding> bindings);

    const std::string& GetSceneName() const { return m_name; }
    bool IsRunMode() const;
    // Gives the Debug palette's window.
    HWND DebugScene();

    // Also dirty after the shell's own Save, which reaches only the cache.
    bool IsSceneDirty() const;
    void SetSceneDirtyFlag(bool dirty);
    // Replaces the content files that the database holds for the scene, all or nothing. Throws ErrorInfo.
    void SaveScnCnt(SmartRef<DataInstance> scene);
    // Loads the scene's palette, else the application's, and redraws.
    void FlushContent();

    bool ShowColorDlg(HWND owner, COLORREF* colour);
    // Gives the number of selected objects. `ids`, unless null, must have room for them.
    int GetSelectedObjList(DWORD* ids) const;
    // The same ids, followed by a 0.
    std::vector<DWORD> GetSelectedIds() const;
    // The caller deletes the result, which may be null.
    KFProperty* RetrieveCommonPropertyValueOfSelected(DWORD propertyId) const;

    // Any thread. A record is null for an unbound object, and stays readable until the scene closes.
    bool IsVaroObj(DWORD id) const { return GetVaroObject(id) != nullptr; }
    const CVAROObj* GetVaroObject(DWORD id) const;
    const CAnchor* GetAnchor(DWORD id) const;
    // The id of the object's anchor; 0 for an anchor, and for a placeholder that has none.
    DWORD GetParentId(DWORD id) const;

    // Enters the file in the content table as that content of the object, or takes it away again.
    bool SetScnCntItem(DWORD id, const char* file, ContentKind kind);
    bool RemScnCntItem(DWORD id, const char* file, ContentKind kind);

    // Binds the background's picture to an image. Fails unless `scene` is this scene and belongs to `application`.
    bool ChangeBackground(SmartRef<DataInstance> application, SmartRef<DataInstance> scene,
                          SmartRef<DataInstance> image);
    // Binds the object to the first item of the payload.
    bool DropObject(_TreeData block, KFObject* object);

    // The rest is for the player core.
    const std::string& Oid() const { return m_oid; }
    const std::string& PagePath() const { return m_pagePath; }
    std::vector<core::NamedBinding> Bindings() const;

private:
    std::vector<std::string> ContentFiles() const;

    std::string m_name;
    std::string m_oid;
    std::string m_pagePath;
    core::FileSnapshot m_storedPage;
    // What the content table held when it came out of the database.
    std::set<std::string> m_fetchedNames;
    std::optional<std::vector<core::NamedBinding>> m_storedBindings;
};
