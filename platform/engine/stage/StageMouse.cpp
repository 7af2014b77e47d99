#include "platform/engine/stage/StageMouse.h"

#include <windows.h>

#include <windowsx.h>

#include <cstdlib>

#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/BehaviorQueue.h"
#include "platform/engine/stage/DisplayList.h"
#include "platform/engine/stage/PageWatch.h"

bool StageMouse::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const Pointer pointer{{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                          static_cast<uint8_t>(wParam & (MK_SHIFT | MK_CONTROL))};
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown(pointer);
            return true;
        case WM_LBUTTONUP:
            OnButtonUp(pointer);
            return true;
        case WM_RBUTTONUP:
            if (!m_pressed) Offer(HitTest(m_screen, pointer.point), MouseCode::RightClick, pointer);
            return true;
        case WM_MOUSEMOVE:
            m_lastPointer = pointer;
            m_pressed ? OnDrag(pointer) : OnHover(HitTest(m_screen, pointer.point), pointer);
            return true;
        case WM_MOUSELEAVE:
            if (!m_pressed) OnHover(nullptr, m_lastPointer);
            return true;
        case WM_CAPTURECHANGED:
            OnCaptureLost();
            return true;
        case WM_SETCURSOR:
            return LOWORD(lParam) == HTCLIENT && OnSetCursor();
        default:
            return false;
    }
}

void StageMouse::Forget(const KFObject* object) {
    if (m_hovered == object) m_hovered = nullptr;
    if (m_pressed != object) return;
    m_pressShown = false;
    EndPress();
}

bool StageMouse::Offer(KFGraphical* object, MouseCode code, const Pointer& pointer) {
    const KFInstanceManager& instance = GetInstanceManager();
    if (!object || !instance.mouseHook) return object != nullptr;
    const PageWatch watch(m_screen);
    const KFMouseEvent event{code, kMouseEventClass, static_cast<int16_t>(pointer.point.x),
                             static_cast<int16_t>(pointer.point.y), pointer.keys};
    return instance.mouseHook(instance.mouseHookArgument, object, &event) != kHookHandled && watch.ObjectsExist();
}

void StageMouse::OnButtonDown(const Pointer& pointer) {
    const PageWatch watch(m_screen);
    SetFocus(m_screen.Window());
    if (!watch.StageExists()) return;
    EndPress();
    KFGraphical* object = HitTest(m_screen, pointer.point);
    if (!object) return;
    SetCapture(m_screen.Window());
    m_pressed = object;
    m_pressPoint = pointer.point;
    m_pressShown = m_screen.IsRunMode() && object->AcceptsClicks();
    if (m_pressShown) object->OnPress(true);
}

// Gives the object that was pressed.
KFGraphical* StageMouse::EndPress() {
    KFGraphical* object = std::exchange(m_pressed, nullptr);
    m_dragging = false;
    if (std::exchange(m_pressShown, false)) object->OnPress(false);
    // Last, since WM_CAPTURECHANGED leads here again.
    if (object && GetCapture() == m_screen.Window()) ReleaseCapture();
    return object;
}

void StageMouse::OnButtonUp(const Pointer& pointer) {
    const bool pressedInRun = m_pressShown;
    KFGraphical* object = EndPress();
    if (!Offer(object, MouseCode::Click, pointer) || !pressedInRun) return;
    if (HitTest(m_screen, pointer.point) != object) return;
    m_screen.Behaviors().Raise(*object, plugin::kMessageClick);
}

// A drag that is cut short still has to end for the host, but it is no click for the page.
void StageMouse::OnCaptureLost() {
    const bool wasDragging = m_dragging;
    KFGraphical* object = EndPress();
    if (wasDragging) Offer(object, MouseCode::Click, m_lastPointer);
}

void StageMouse::OnDrag(const Pointer& pointer) {
    if (!m_dragging) {
        if (std::abs(pointer.point.x - m_pressPoint.x) < GetSystemMetrics(SM_CXDRAG) &&
            std::abs(pointer.point.y - m_pressPoint.y) < GetSystemMetrics(SM_CYDRAG)) {
            return;
        }
        m_dragging = true;
        const PageWatch watch(m_screen);
        Offer(m_pressed, MouseCode::Drag, {m_pressPoint, pointer.keys});
        if (!watch.StageExists()) return;
    }
    Offer(m_pressed, MouseCode::Drag, pointer);
}

void StageMouse::OnHover(KFGraphical* object, const Pointer& pointer) {
    if (object != m_hovered) {
        const PageWatch watch(m_screen);
        Offer(std::exchange(m_hovered, object), MouseCode::Leave, pointer);
        if (!watch.ObjectsExist() || !object) return;
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, m_screen.Window()};
        TrackMouseEvent(&tracking);
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    if (Offer(object, MouseCode::Hover, pointer) && m_screen.IsRunMode()) OnSetCursor();
}

// While editing, the hook shapes the pointer over an object; the window's own cursor in between would flicker.
bool StageMouse::OnSetCursor() {
    if (!m_hovered) return false;
    if (!m_screen.IsRunMode()) return true;
    const HCURSOR cursor = m_hovered->Cursor();
    if (cursor) SetCursor(cursor);
    return cursor != nullptr;
}
