// The behaviours that wait to run. A timer runs them, so that a host that swallows its messages holds the run.
#pragma once

#include <windows.h>

#include <deque>

#include "platform/engine/objects/KFBehavior.h"
#include "platform/win/Handles.h"

class KFObject;
class KFScrnmgr;

class BehaviorQueue : win::Pinned {
public:
    explicit BehaviorQueue(KFScrnmgr& screen) : m_screen(screen) {}
    ~BehaviorQueue() { Clear(); }

    // In run mode, queues the object's behaviours for one of the standard messages.
    void Raise(KFObject& object, uint16_t messageId);
    void Forget(const KFObject* object);
    void Clear();
    bool IsEmpty() const { return m_waiting.empty(); }

private:
    struct Firing {
        KFObject* object;
        KFBehavior behavior;
    };

    static void CALLBACK OnTimer(HWND window, UINT, UINT_PTR, DWORD);
    static void Run(Firing firing);
    UINT_PTR TimerId() const { return reinterpret_cast<UINT_PTR>(this); }
    void Tick();

    KFScrnmgr& m_screen;
    std::deque<Firing> m_waiting;
    bool m_ticking = false;
};
