#include "editor/foundation/frames/FloatToolBar.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/classlib/windows/FrameWnd.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool mouseActive = false;

bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

bool IsButtonUp(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP || message == WM_NCLBUTTONUP ||
           message == WM_NCRBUTTONUP || message == WM_NCMBUTTONUP;
}

LRESULT CALLBACK FloatingFrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    constexpr WPARAM kSystemCommandMask = 0xFFF0;
    if (message == WM_SYSCOMMAND && (wParam & kSystemCommandMask) == SC_CLOSE) {
        mouseActive = false;
        ::ShowWindow(frame, SW_HIDE);
    } else if (IsMouseMessage(message)) {
        mouseActive = true;
    } else if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(frame, FloatingFrameProc, kSubclassId);
    }
    return ::DefSubclassProc(frame, message, wParam, lParam);
}

}  // namespace

bool FloatToolBar::IsMouseActive() {
    return mouseActive;
}

void FloatToolBar::SetMouseActive(bool active) {
    mouseActive = active;
}

void FloatToolBar::ReleaseFloatingFrame() {
    if (::IsWindow(m_floatingFrame)) ::RemoveWindowSubclass(m_floatingFrame, FloatingFrameProc, kSubclassId);
    m_floatingFrame = nullptr;
}

LRESULT FloatToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHILDACTIVATE) OnMoved();
    if (message == WM_CLOSE) ReleaseFloatingFrame();
    // A bar that goes under the pointer must not leave the other frames waiting for ever.
    if (message == WM_DESTROY) mouseActive = false;
    NoteActivity(message, wParam, lParam);
    return CToolBar::WindowProc(message, wParam, lParam);
}

void FloatToolBar::OnMoved() {
    const HWND floatingFrame = IsFloating() ? GetDockingFrame()->m_hWnd : nullptr;
    if (floatingFrame == m_floatingFrame) return;

    ReleaseFloatingFrame();
    if (!floatingFrame) return;
    m_floatingFrame = floatingFrame;
    ::SetWindowSubclass(floatingFrame, FloatingFrameProc, kSubclassId, 0);
    GetHomeFrame()->RecalcLayout();
}

void FloatToolBar::NoteActivity(UINT message, WPARAM wParam, LPARAM lParam) const {
    const bool floating = m_floatingFrame != nullptr;
    if (message == WM_KILLFOCUS || IsButtonUp(message)) {
        mouseActive = false;
    } else if (message == WM_NCACTIVATE) {
        mouseActive = wParam != 0;
    } else if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) {
        mouseActive |= floating;
    } else if (message == WM_CAPTURECHANGED) {
        mouseActive |= floating && (lParam == 0 || reinterpret_cast<HWND>(lParam) == m_floatingFrame);
    } else if (message == WM_SETFOCUS || message == WM_MOUSEACTIVATE || IsMouseMessage(message)) {
        mouseActive = true;
    }
}
