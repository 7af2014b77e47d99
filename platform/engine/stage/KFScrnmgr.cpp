#include "platform/engine/stage/KFScrnmgr.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "platform/engine/files/SDOManager.h"
#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/BehaviorQueue.h"
#include "platform/engine/stage/StageWindow.h"
#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Text.h"

namespace {

// Never destroyed: at exit, the plug-ins that hold the objects' code may be gone before this library.
std::map<HWND, std::unique_ptr<KFScrnmgr>>& Managers() {
    static auto* managers = new std::map<HWND, std::unique_ptr<KFScrnmgr>>;
    return *managers;
}

KFGroup* ParentWithState(const KFObject* object, uint32_t flag) {
    if (!object) return nullptr;
    for (KFGroup* group : object->ParentGroups()) {
        if (group->GroupObject() && group->GroupObject()->HasState(flag)) return group;
    }
    return nullptr;
}

void DropQueuedBehaviors(HWND stage) {
    if (KFScrnmgr* screen = GetScreenManager(stage)) screen->Behaviors().Clear();
}

}  // namespace

KFScrnmgr::KFScrnmgr(HWND window, HostKind host)
    : m_window(window),
      m_host(host),
      m_currentGroup(*this),
      m_behaviorQueue(std::make_unique<BehaviorQueue>(*this)),
      m_stage(std::make_unique<StageWindow>(*this)) {}

KFScrnmgr::~KFScrnmgr() {
    m_currentGroup.Empty(/*destroy=*/false);
    Free([](KFObject*) { return true; });
}

KFGraphical* KFScrnmgr::Background() const {
    const std::vector<KFGraphical*>& objects = m_currentGroup.GraphicalObjects();
    const auto found = std::ranges::find(objects, plugin::kBackground, &KFGraphical::Type);
    return found == objects.end() ? nullptr : *found;
}

void KFScrnmgr::SetRunMode(bool running) {
    m_runMode = running;
    if (!running) m_behaviorQueue->Clear();
}

KFObject* KFScrnmgr::Adopt(std::unique_ptr<KFObject> object) {
    return m_ownedObjects.emplace_back(std::move(object)).get();
}

void KFScrnmgr::AddObjectToList(KFObject* object) {
    if (!object || std::exchange(object->m_listed, true)) return;
    m_objectList.m_objects.push_back(object);
    NotifyObjectHooks(object, object_event::kAdded);
}

void KFScrnmgr::RemoveObjectFromList(KFObject* object) {
    if (std::erase(m_objectList.m_objects, object) != 0) Unlist(object);
}

void KFScrnmgr::Unlist(KFObject* object) {
    object->m_listed = false;
    DropReferencesTo(object);
    NotifyObjectHooks(object, object_event::kRemoved);
}

void KFScrnmgr::DropReferencesTo(const KFObject* object) {
    m_behaviorQueue->Forget(object);
    m_stage->Mouse().Forget(object);
}

void KFScrnmgr::Discard(const std::vector<KFObject*>& objects) {
    const std::unordered_set<KFObject*> doomed(objects.begin(), objects.end());
    Free([&](KFObject* object) { return doomed.contains(object); });
}

void KFScrnmgr::FreeReleasedObjects(const std::vector<KFObject*>& keep) {
    ++m_generation;
    m_behaviorQueue->Clear();
    std::vector<KFObject*>& listed = m_objectList.m_objects;
    const auto tail = std::ranges::stable_partition(listed, [](KFObject* object) { return !object->m_released; });
    const std::vector<KFObject*> released(tail.begin(), tail.end());
    listed.erase(tail.begin(), tail.end());
    for (KFObject* object : released) Unlist(object);

    const std::unordered_set<KFObject*> kept(keep.begin(), keep.end());
    Free([&](KFObject* object) { return !object->m_listed && !kept.contains(object); });
}

void KFScrnmgr::Free(const std::function<bool(KFObject*)>& isDoomed) {
    const auto doomed =
        std::ranges::stable_partition(m_ownedObjects, [&](auto& object) { return !isDoomed(object.get()); });
    for (const std::unique_ptr<KFObject>& object : doomed) {
        object->LeaveGroups();
        DropReferencesTo(object.get());
        std::erase_if(m_behaviorHooks, [&](const BehaviorHook& hook) { return hook.object == object.get(); });
    }
    m_ownedObjects.erase(doomed.begin(), doomed.end());
}

KFGroup* KFScrnmgr::GetGroup(std::string_view name) const {
    for (KFObject* object : m_objectList) {
        if (object->AssociatedGroup() && win::EqualsNoCase(object->Name(), name)) return object->AssociatedGroup();
    }
    return nullptr;
}

KFGroup* KFScrnmgr::IsObjectInClippingGroup(const KFObject* object) const {
    return ParentWithState(object, object_state::kClipping);
}

KFGroup* KFScrnmgr::IsObjectInStickyGroup(const KFObject* object) const {
    return ParentWithState(object, object_state::kSticky);
}

void KFScrnmgr::RequestSizeChange(int width, int height) {
    m_requestedSize = {width, height};
    if (width == 0 || height == 0) return;
    MINMAXINFO limits = {};
    SendMessageA(m_window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
}

int KFScrnmgr::AddObjectNotificationHook(ObjectNotificationHookFn hook) {
    m_objectHooks.push_back({++m_lastHookId, hook});
    return m_lastHookId;
}

void KFScrnmgr::RemoveObjectNotificationHook(int id) {
    std::erase_if(m_objectHooks, [&](const ObjectHook& hook) { return hook.id == id; });
}

int KFScrnmgr::AddBehaviorNotificationHook(KFObject* object, int mask, BehaviorNotificationHookFn hook) {
    m_behaviorHooks.push_back({object, mask, hook});
    return ++m_lastHookId;
}

int KFScrnmgr::AddPropertyNotificationHook(KFObject* object, PropertyId id, int mask, PropertyNotificationHook hook) {
    object->m_propertyHooks.push_back({id, mask, hook});
    return ++m_lastHookId;
}

// From a copy, with each hook checked again: one may remove another.
void KFScrnmgr::NotifyObjectHooks(KFObject* object, int type) {
    for (const ObjectHook& hook : std::vector(m_objectHooks)) {
        if (std::ranges::count(m_objectHooks, hook.id, &ObjectHook::id) != 0) hook.function(object, type);
    }
}

void KFScrnmgr::NotifyBehaviorChange(KFObject* object, int type) {
    for (const BehaviorHook& hook : std::vector(m_behaviorHooks)) {
        if ((hook.mask & type) && (!hook.object || hook.object == object)) hook.function(object, type);
    }
}

// The listener and the text are copied, since the listener may replace itself or the page.
void KFScrnmgr::NotifyObjectChange(KFObject* object, ObjectChange change) {
    if (const auto listener = m_listener.onObjectChange) listener(object, change);
}

void KFScrnmgr::NotifyPageChange(const PageChangeRecord& record, PageChange change) {
    if (const auto listener = m_listener.onPageChange) listener(record.text ? record.text : "", change);
}

KFScrnmgr* CreateScreenManager(HINSTANCE, HWND window, HostKind host, int) {
    if (!IsWindow(window) || GetScreenManager(window)) return nullptr;
    SetResetListener(DropQueuedBehaviors);
    return Managers().emplace(window, std::make_unique<KFScrnmgr>(window, host)).first->second.get();
}

bool RunScreenManager(HWND window, const char* pagePath) {
    KFScrnmgr* screen = GetScreenManager(window);
    if (!screen) return false;
    if (pagePath) {
        SDOManager page(pagePath);
        if (!LoadGroup(window, screen->CurrentGroup(), &page, /*published=*/false, pagePath)) return false;
    }
    screen->CurrentGroup()->Draw();
    screen->CurrentGroup()->Kickstart(/*start=*/true);
    return true;
}

KFScrnmgr* GetScreenManager(HWND window) {
    const auto found = Managers().find(window);
    return found == Managers().end() ? nullptr : found->second.get();
}

void DeleteScreenManager(HWND window) {
    // Out of the table before it is destroyed, so that no message finds it half gone.
    Managers().extract(window);
}
