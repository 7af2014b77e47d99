#include "platform/windowtools/CaptionButton.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/WindowClass.h"

namespace {

constexpr char kButtonClass[] = "KitbenchCaptionButton";
constexpr UINT_PTR kSubclassId = 1;
constexpr int kMargin = 2;

// The spot to the left of the caption's own buttons, in screen coordinates.
RECT SpotOnCaption(HWND owner) {
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    GetWindowInfo(owner, &info);
    const bool toolWindow = info.dwExStyle & WS_EX_TOOLWINDOW;
    const int width = GetSystemMetrics(toolWindow ? SM_CXSMSIZE : SM_CXSIZE);
    const int height = GetSystemMetrics(toolWindow ? SM_CYSMSIZE : SM_CYSIZE);
    int ownButtons = (info.dwStyle & WS_SYSMENU) ? 1 : 0;
    if (ownButtons && !toolWindow && (info.dwStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) ownButtons += 2;

    const int border = info.rcClient.left - info.rcWindow.left;
    const int right = info.rcWindow.right - border - ownButtons * width - kMargin;
    const int top = info.rcWindow.top + border;
    return {right - width + kMargin, top + kMargin, right, top + height - kMargin};
}

void DrawWindowGlyph(HDC dc, const RECT& rect) {
    windowtools::FillWithSystemColor(dc, rect, COLOR_BTNTEXT);
    windowtools::FillWithSystemColor(dc, {rect.left + 1, rect.top + 2, rect.right - 1, rect.bottom - 1}, COLOR_WINDOW);
}

}  // namespace

CCaptionButton::~CCaptionButton() {
    Destroy();
}

bool CCaptionButton::Create(HINSTANCE instance, HWND owner) {
    Destroy();
    if (!instance) instance = windowtools::Module();
    if (!IsWindow(owner) || !windowtools::RegisterWindowClass(instance, kButtonClass, ButtonProc, CS_HREDRAW)) {
        return false;
    }
    SetObjectInstance(CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kButtonClass, "", WS_POPUP, 0, 0, 0, 0,
                                      owner, nullptr, instance, nullptr));
    if (!m_hWnd) return false;
    m_owner = owner;
    m_stacking.emplace(owner, m_hWnd);
    SetWindowSubclass(owner, OwnerProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    Move();
    return true;
}

void CCaptionButton::Destroy() {
    const HWND window = m_hWnd;
    Detach();
    if (window) DestroyWindow(window);
}

void CCaptionButton::Detach() {
    if (m_owner) RemoveWindowSubclass(std::exchange(m_owner, nullptr), OwnerProc, kSubclassId);
    m_stacking.reset();
    RemoveObjectInstance();
    m_pressed = false;
}

void CCaptionButton::Move() {
    if (!m_hWnd) return;
    const RECT spot = SpotOnCaption(m_owner);
    const bool visible = IsWindowVisible(m_owner) && !IsIconic(m_owner);
    // Directly above the owner, so that whatever covers the caption covers the button too.
    HWND above = GetWindow(m_owner, GW_HWNDPREV);
    if (above && (GetWindowLongA(above, GWL_EXSTYLE) & WS_EX_TOPMOST)) above = HWND_TOP;
    SetWindowPos(m_hWnd, above, spot.left, spot.top, spot.right - spot.left, spot.bottom - spot.top,
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER | (above == m_hWnd ? SWP_NOZORDER : 0) |
                     (visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

LRESULT CALLBACK CCaptionButton::OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR button) {
    if (message == WM_WINDOWPOSCHANGED) {
        reinterpret_cast<CCaptionButton*>(button)->Move();
        const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
        if ((flags & SWP_SHOWWINDOW) || !(flags & SWP_NOZORDER)) windowtools::RaiseOwnedWindowsSoon(window);
    }
    if (message == WM_SETFOCUS) windowtools::RaiseOwnedWindows(window);
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK CCaptionButton::ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* button = static_cast<CCaptionButton*>(GetObjectInstance(window));
    if (button && message == WM_NCDESTROY) std::exchange(button, nullptr)->Detach();
    try {
        return button ? button->WindowProc(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT CCaptionButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_PAINT:
            PaintButton();
            return 0;
        case WM_LBUTTONDOWN:
            // The button belongs to the caption, which is dead under a modal dialog.
            if (!IsWindowEnabled(m_owner)) return 0;
            SetCapture(m_hWnd);
            SetPressed(true);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == m_hWnd) SetPressed(Contains(lParam));
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() != m_hWnd) return 0;
            ReleaseCapture();
            if (Contains(lParam)) OnClick();
            return 0;
        case WM_CAPTURECHANGED:
            SetPressed(false);
            return 0;
        default:
            return DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
}

void CCaptionButton::PaintButton() {
    const windowtools::BufferedPaint paint(m_hWnd);
    RECT face{};
    GetClientRect(m_hWnd, &face);
    DrawFrameControl(paint.Dc(), &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (m_pressed ? DFCS_PUSHED : 0));
    if (m_pressed) OffsetRect(&face, 1, 1);
    Paint(paint.Dc(), face);
}

void CCaptionButton::Paint(HDC dc, const RECT& face) {
    const int shift = std::max<int>(2, (face.bottom - face.top) / 3);
    DrawWindowGlyph(dc, {face.left + 1, face.top, face.right - 1 - shift, face.bottom - shift});
    DrawWindowGlyph(dc, {face.left + 1 + shift, face.top + shift, face.right - 1, face.bottom});
}

void CCaptionButton::SetPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed) InvalidateRect(m_hWnd, nullptr, FALSE);
}

bool CCaptionButton::Contains(LPARAM clientPoint) const {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    return PtInRect(&client, {GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)});
}
