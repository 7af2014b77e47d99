// The screen manager: one stage window with its page, its objects and those who watch them.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/KFGroup.h"
#include "platform/engine/objects/KFObject.h"
#include "platform/engine/objects/KFObjlist.h"

class BehaviorQueue;
class SDOManager;
class StageWindow;

enum class HostKind { Shell = 0, Player = 3 };

namespace object_event {
inline constexpr int kAdded = 1;
inline constexpr int kRemoved = 2;
}  // namespace object_event

// The types of behaviour notifications; they add up to a mask.
namespace behavior_event {
inline constexpr int kAdded = 2;
inline constexpr int kRemoved = 8;
inline constexpr int kChanged = 32;
inline constexpr int kAll = kAdded | kRemoved | kChanged;
}  // namespace behavior_event

using ObjectNotificationHookFn = void (*)(KFObject* object, int type);
using BehaviorNotificationHookFn = int (*)(KFObject* object, int type);

enum class ObjectChange { AboutToBeDeleted = 2 };
enum class PageChange { GoToScene = 1, Stop = 2, Quit = 3 };

struct PageChangeRecord {
    uint32_t kind = 1;
    const char* text = nullptr;  // the scene's name for GoToScene
};

// The engine acts on neither notice. They arrive from inside engine calls, so defer whatever replaces the page.
struct EngineListener {
    std::function<void(KFObject* object, ObjectChange change)> onObjectChange;
    std::function<void(const std::string& text, PageChange change)> onPageChange;
};

// No object holds an expression, so saving them writes nothing.
class KFExpressionManager {
public:
    void Save(SDOManager&) const {}
};

class KFScrnmgr {
public:
    KFScrnmgr(HWND window, HostKind host);
    KFScrnmgr(const KFScrnmgr&) = delete;
    KFScrnmgr& operator=(const KFScrnmgr&) = delete;
    ~KFScrnmgr();

    HWND Window() const { return m_window; }
    HostKind Host() const { return m_host; }
    // The same group for the manager's whole life.
    KFGroup* CurrentGroup() { return &m_currentGroup; }
    const KFObjlist& ObjectList() const { return m_objectList; }
    // The first background of the current group, or null.
    KFGraphical* Background() const;
    HPALETTE CurrentPalette() const { return m_currentGroup.Palette(); }
    KFExpressionManager& ExpressionManager() { return m_expressions; }

    // The page's path. LoadGroup sets it only for a load into the current group.
    const std::string& PageName() const { return m_pageName; }
    void SetPageName(std::string path) { m_pageName = std::move(path); }

    // A manager starts in run mode. Leaving it drops the queued behaviours.
    bool IsRunMode() const { return m_runMode; }
    void SetRunMode(bool running);

    // An object that leaves the list stays usable until the page is emptied or replaced.
    void AddObjectToList(KFObject* object);
    void RemoveObjectFromList(KFObject* object);

    // The group of the group object that has this name now, or null.
    KFGroup* GetGroup(std::string_view name) const;
    KFGroup* IsObjectInClippingGroup(const KFObject* object) const;
    KFGroup* IsObjectInStickyGroup(const KFObject* object) const;

    // 0, 0 is no request. A real one is followed by WM_GETMINMAXINFO, in which the host takes it up.
    void RequestSizeChange(int width, int height);
    SIZE GetRequestedSize() const { return m_requestedSize; }

    // Each Add gives an id other than 0.
    int AddObjectNotificationHook(ObjectNotificationHookFn hook);
    void RemoveObjectNotificationHook(int id);
    // For one object, or for all listed objects when it is null.
    int AddBehaviorNotificationHook(KFObject* object, int mask, BehaviorNotificationHookFn hook);
    // For one property, or for all when the id is 0. It fires after a real change and ends with the object.
    int AddPropertyNotificationHook(KFObject* object, PropertyId id, int mask, PropertyNotificationHook hook);

    void SetListener(EngineListener listener) { m_listener = std::move(listener); }
    void NotifyObjectChange(KFObject* object, ObjectChange change);
    void NotifyPageChange(const PageChangeRecord& record, PageChange change);

    // The rest is for the engine and its plug-ins.
    KFObject* Adopt(std::unique_ptr<KFObject> object);
    // Frees objects that were never listed and that nothing else refers to.
    void Discard(const std::vector<KFObject*>& objects);
    // Takes the released objects off the list and frees all that are not in it, except those to keep.
    void FreeReleasedObjects(const std::vector<KFObject*>& keep = {});
    // Changes whenever objects are freed: after a call to the host, pointers are good only if it has not.
    unsigned Generation() const { return m_generation; }
    void NotifyBehaviorChange(KFObject* object, int type);
    StageWindow& Stage() { return *m_stage; }
    BehaviorQueue& Behaviors() { return *m_behaviorQueue; }

private:
    struct ObjectHook {
        int id;
        ObjectNotificationHookFn function;
    };
    struct BehaviorHook {
        KFObject* object;
        int mask;
        BehaviorNotificationHookFn function;
    };

    void NotifyObjectHooks(KFObject* object, int type);
    void Unlist(KFObject* object);
    void DropReferencesTo(const KFObject* object);
    void Free(const std::function<bool(KFObject*)>& isDoomed);

    HWND m_window;
    HostKind m_host;
    bool m_runMode = true;
    std::string m_pageName;
    SIZE m_requestedSize = {};
    unsigned m_generation = 0;
    int m_lastHookId = 0;
    std::vector<ObjectHook> m_objectHooks;
    std::vector<BehaviorHook> m_behaviorHooks;
    EngineListener m_listener;
    KFExpressionManager m_expressions;
    KFObjlist m_objectList;
    std::vector<std::unique_ptr<KFObject>> m_ownedObjects;
    KFGroup m_currentGroup;
    std::unique_ptr<BehaviorQueue> m_behaviorQueue;
    std::unique_ptr<StageWindow> m_stage;
};

// Makes the window a stage: the engine paints it and handles its mouse. Null when it is no window or is one already.
KFScrnmgr* CreateScreenManager(HINSTANCE instance, HWND window, HostKind host, int reserved = 0);
// Shows the page at that path, if any, and starts it. False without a manager or when the page does not load.
bool RunScreenManager(HWND window, const char* pagePath);
KFScrnmgr* GetScreenManager(HWND window);
// Safe for a destroyed or unknown window.
void DeleteScreenManager(HWND window);
