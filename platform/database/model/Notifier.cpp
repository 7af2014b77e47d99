/*
 * Carries change events from a write to the registered callbacks. Raise puts an event with a copy
 * of the object's current registrations into the held list, and DropHeld can still take it back
 * there. TakeDue ends that stage: on the thread that made the notifier it hands the events to the
 * caller for Deliver, on another it leaves them queued until OnTimer runs on the first one.
 */
#include "platform/database/model/Notifier.h"

#include <algorithm>

#include "platform/database/ErrorInfo.h"
#include "platform/database/model/LayerLock.h"

namespace odb {
namespace {

// A timer and not a posted message, which the shell's message loop may swallow.
constexpr UINT kQueueIntervalMs = 50;

std::vector<Notifier*>& OpenNotifiers() {
    static auto* const notifiers = new std::vector<Notifier*>;
    return *notifiers;
}

// An object gives its own address. A text or number gives an address inside the event, which lasts
// only as long as the event, and no data gives null.
void* Address(EventData& data) {
    if (auto* object = std::get_if<ODBBaseClassPtr>(&data)) return object->Get();
    if (auto* text = std::get_if<std::string>(&data)) return text->data();
    return std::get_if<int>(&data);
}

}  // namespace

Notifier::Notifier() : m_threadId(GetCurrentThreadId()), m_timer(SetTimer(nullptr, 0, kQueueIntervalMs, &OnTimer)) {
    OpenNotifiers().push_back(this);
}

Notifier::~Notifier() {
    Close();
}

void Notifier::Add(ODBBaseClass& object, const Registration& registration) {
    if (IsRegistered(object, registration)) return;
    Watch& watch = m_watches[&object];
    watch.object = &object;
    watch.registrations.push_back(registration);
}

void Notifier::Remove(ODBBaseClass& object, const Registration& registration) {
    const auto watch = m_watches.find(&object);
    if (watch == m_watches.end()) return;
    std::erase(watch->second.registrations, registration);
    if (watch->second.registrations.empty()) m_watches.erase(watch);
}

void Notifier::Close() {
    // Only the first Close finds the notifier in the list, so a later one, such as the
    // destructor's, cannot kill a timer that has since been given the same id. Windows lets a
    // timer be killed only by the thread that set it.
    if (std::erase(OpenNotifiers(), this) > 0 && GetCurrentThreadId() == m_threadId) KillTimer(nullptr, m_timer);
    m_held.clear();
    m_queued.clear();
    m_watches.clear();
}

void Notifier::Raise(ODBBaseClass& object, DbEvent code, const EventData& data) {
    const auto watch = m_watches.find(&object);
    if (watch != m_watches.end()) m_held.push_back({&object, code, data, watch->second.registrations});
}

void Notifier::DropHeld(std::size_t keep) {
    // After TakeDue the list may be shorter than a count noted earlier; resizing to that would add
    // empty events.
    if (keep < m_held.size()) m_held.resize(keep);
}

Notifier::Events Notifier::TakeDue() {
    if (m_held.empty()) return {};
    std::ranges::move(m_held, std::back_inserter(m_queued));
    m_held.clear();
    // What other threads queued before goes out first, so the events keep their order.
    return GetCurrentThreadId() == m_threadId ? std::exchange(m_queued, {}) : Events{};
}

void Notifier::Deliver(Events events) {
    // A handler may close the database. The events' objects keep it, and so this notifier, alive.
    for (Event& event : events) {
        for (const Registration& registration : event.registrations) {
            // Checked afresh for each call, since an earlier handler may have removed this
            // registration. The lock ends with this statement, before the callback.
            if (const LayerLock lock; !IsRegistered(*event.object, registration)) continue;
            try {
                registration.callback(event.object.Get(), event.code, registration.owner, registration.item,
                                      Address(event.data));
            } catch (...) {
                // The write is done, and the other watchers must still hear of it.
                HLI_SetErrorInfo(ErrorInfo("A change notification could not be handled."));
            }
        }
    }
}

void CALLBACK Notifier::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    // The window must not freeze behind a long job; the next tick will do.
    LayerLock lock(std::try_to_lock);
    if (!lock) return;
    for (Notifier* notifier : OpenNotifiers()) {
        if (notifier->m_timer != timer || notifier->m_threadId != GetCurrentThreadId()) continue;
        Events events = std::exchange(notifier->m_queued, {});
        lock.unlock();
        if (!events.empty()) notifier->Deliver(std::move(events));
        // Handlers may have changed the list by now, so the loop must not go on.
        return;
    }
}

bool Notifier::IsRegistered(ODBBaseClass& object, const Registration& registration) const {
    const auto watch = m_watches.find(&object);
    return watch != m_watches.end() && std::ranges::count(watch->second.registrations, registration) > 0;
}

}  // namespace odb
