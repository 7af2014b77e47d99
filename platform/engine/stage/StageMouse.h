// Turns a stage's mouse messages into events for the host's hook and, in run mode, into clicks on objects.
#pragma once

#include <windows.h>

#include "platform/engine/stage/KFInstanceManager.h"

class KFGraphical;
class KFScrnmgr;

class StageMouse {
public:
    explicit StageMouse(KFScrnmgr& screen) : m_screen(screen) {}

    // False for a message that is still the window's to handle.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The object is leaving the page.
    void Forget(const KFObject* object);

private:
    struct Pointer {
        POINT point;
        uint8_t keys;
    };

    // False when the hook took the event, or the object went away while it ran. The stage may be gone then too.
    bool Offer(KFGraphical* object, MouseCode code, const Pointer& pointer);
    void OnButtonDown(const Pointer& pointer);
    void OnButtonUp(const Pointer& pointer);
    void OnCaptureLost();
    void OnDrag(const Pointer& pointer);
    void OnHover(KFGraphical* object, const Pointer& pointer);
    bool OnSetCursor();
    KFGraphical* EndPress();

    KFScrnmgr& m_screen;
    KFGraphical* m_pressed = nullptr;
    KFGraphical* m_hovered = nullptr;
    POINT m_pressPoint = {};
    Pointer m_lastPointer = {};
    bool m_dragging = false;
    bool m_pressShown = false;
};
