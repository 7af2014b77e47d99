// Who watches which object of a database, and the events on their way to them.
#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/database/hliptrs.h"

namespace odb {

struct Registration {
    DbNotifyCallback callback;
    void* owner;
    void* item;
    bool operator==(const Registration&) const = default;
};

using EventData = std::variant<std::monostate, ODBBaseClassPtr, std::string, int>;

// Everything but Deliver is called under the layer's lock.
class Notifier {
public:
    struct Event {
        ODBBaseClassPtr object;
        DbEvent code;
        EventData data;
        std::vector<Registration> registrations;  // as they were at the write
    };
    using Events = std::vector<Event>;

    // The calling thread becomes the one that events are delivered on.
    Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    ~Notifier();

    void Add(ODBBaseClass& object, const Registration& registration);
    void Remove(ODBBaseClass& object, const Registration& registration);
    bool IsWatched(ODBBaseClass& object) const { return m_watches.contains(&object); }
    // Forgets all registrations and events, and stops the timer.
    void Close();

    // An event is held until TakeDue.
    void Raise(ODBBaseClass& object, DbEvent code, const EventData& data = {});
    // On each watched T that `matches`.
    template <class T, class Predicate>
    void RaiseWhere(Predicate matches, DbEvent code, const EventData& data = {}) {
        for (const auto& [object, watch] : m_watches) {
            T* typed = dynamic_cast<T*>(object);
            if (typed && matches(*typed)) Raise(*object, code, data);
        }
    }

    const Events& Held() const { return m_held; }
    void DropHeld(std::size_t keep);

    // What the caller is to deliver. On another thread that is nothing: the events wait for the timer.
    Events TakeDue();
    void Deliver(Events events);

private:
    struct Watch {
        ODBBaseClassPtr object;
        std::vector<Registration> registrations;
    };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD);
    bool IsRegistered(ODBBaseClass& object, const Registration& registration) const;

    std::unordered_map<ODBBaseClass*, Watch> m_watches;
    Events m_held;
    Events m_queued;
    DWORD m_threadId;
    UINT_PTR m_timer;
};

}  // namespace odb
