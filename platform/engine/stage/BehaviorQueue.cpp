#include "platform/engine/stage/BehaviorQueue.h"

#include <exception>

#include "platform/engine/stage/KFInstanceManager.h"
#include "platform/engine/stage/PageWatch.h"
#include "platform/pluginmanager/PluginManager.h"

namespace {

void Trace(plugin::FiringRecord& record, TracePhase phase) {
    const KFInstanceManager& instance = GetInstanceManager();
    if (instance.traceHook) instance.traceHook(instance.traceHookArgument, record.object, &record, phase);
}

}  // namespace

void BehaviorQueue::Raise(KFObject& object, uint16_t messageId) {
    if (!m_screen.IsRunMode()) return;
    const bool wasEmpty = IsEmpty();
    const uint32_t key = KFBehavior::MessageKey(plugin::kStandardBehaviors, messageId);
    for (const RWCollectable* behavior : object.BehaviorContainer().findAll(key)) {
        m_waiting.push_back({&object, *static_cast<const KFBehavior*>(behavior)});
    }
    if (wasEmpty && !IsEmpty()) SetTimer(m_screen.Window(), TimerId(), USER_TIMER_MINIMUM, OnTimer);
}

void BehaviorQueue::Forget(const KFObject* object) {
    std::erase_if(m_waiting, [&](const Firing& firing) { return firing.object == object; });
}

void BehaviorQueue::Clear() {
    m_waiting.clear();
    KillTimer(m_screen.Window(), TimerId());
}

void CALLBACK BehaviorQueue::OnTimer(HWND window, UINT, UINT_PTR, DWORD) {
    try {
        if (KFScrnmgr* screen = GetScreenManager(window)) screen->Behaviors().Tick();
    } catch (const std::exception&) {
        // That behaviour is lost; the next tick goes on with the others.
    }
}

void BehaviorQueue::Tick() {
    // A box that an action or a hook shows lets the timer through again.
    if (std::exchange(m_ticking, true)) return;
    const PageWatch watch(m_screen);
    const win::ScopeExit finish([&] {
        if (!watch.StageExists()) return;
        m_ticking = false;
        if (IsEmpty()) Clear();
    });
    for (size_t left = GetInstanceManager().traceHook ? 1 : m_waiting.size();
         left > 0 && watch.ObjectsExist() && !IsEmpty(); --left) {
        Firing firing = std::move(m_waiting.front());
        m_waiting.pop_front();
        Run(std::move(firing));
    }
}

void BehaviorQueue::Run(Firing firing) {
    const KFScrnmgr& screen = firing.object->Screen();
    const PageWatch watch(screen);
    plugin::FiringRecord record{.messageId = firing.behavior.messageId,
                                .messageType = firing.behavior.messageType,
                                .object = firing.object,
                                .behavior = &firing.behavior};
    Trace(record, TracePhase::BeforeAction);
    if (!watch.ObjectsExist() || !screen.IsRunMode()) return;
    BehaviorPluginEntry(firing.behavior.actionType, plugin::behavior_code::kRunAction, &record, nullptr);
    if (watch.ObjectsExist()) Trace(record, TracePhase::AfterAction);
}
