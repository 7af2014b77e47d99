#include "shell/palettes/PaletteWnd.h"

#include <algorithm>

#include "platform/windowtools/KFTree.h"
#include "shell/app/Messages.h"
#include "shell/window/ShowPalettes.h"

namespace shell {
namespace {

// The system keeps flags of its own in the low four bits of a system command.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The monitor that a palette belongs on: the one nearest its remembered corner, or its owner's.
RECT ScreenOf(const PalettePlacement& placement, HWND owner) {
    const bool known = placement.x != PalettePlacement::kUnknown && placement.y != PalettePlacement::kUnknown;
    HMONITOR monitor = known ? MonitorFromPoint({placement.x, placement.y}, MONITOR_DEFAULTTONEAREST)
                             : MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return info.rcMonitor;
}

}  // namespace

PalettePlacement PlaceOnScreen(PalettePlacement saved, SIZE dialogSize, const RECT& owner, const RECT& screen) {
    constexpr int kUnknown = PalettePlacement::kUnknown;
    if (saved.x == kUnknown || saved.y == kUnknown || saved.width == kUnknown || saved.height == kUnknown) {
        saved.width = dialogSize.cx;
        saved.height = dialogSize.cy;
        saved.x = owner.left + SizeOf(owner).cx / 2 - saved.width / 2;
        saved.y = owner.top + SizeOf(owner).cy / 2 - saved.height / 2;
    }
    // No window has a size below one pixel: such a size was never the palette's own.
    if (saved.width < 1) saved.width = dialogSize.cx;
    if (saved.height < 1) saved.height = dialogSize.cy;
    saved.width = std::min<int>(saved.width, SizeOf(screen).cx);
    saved.height = std::min<int>(saved.height, SizeOf(screen).cy);
    saved.x = std::clamp<int>(saved.x, screen.left, screen.right - saved.width);
    saved.y = std::clamp<int>(saved.y, screen.top, screen.bottom - saved.height);
    return saved;
}

CPaletteWnd::CPaletteWnd(const Traits& traits) : m_traits(traits), m_pRollUp(std::make_unique<CRollUp>()) {}

CPaletteWnd::~CPaletteWnd() {
    Close();
}

void CPaletteWnd::Show(bool visible) {
    // The roll-up frame follows by itself.
    if (m_hWnd) ShowWindow(m_hWnd, visible ? SW_SHOWNA : SW_HIDE);
}

HWND CPaletteWnd::Open(HINSTANCE instance, HWND owner) {
    if (!m_hWnd) {
        m_hInstance = instance;
        CreateDialogParamA(instance, MAKEINTRESOURCEA(m_traits.dialogId), owner, DialogProc,
                           reinterpret_cast<LPARAM>(this));
    }
    Roll(RollMode::Down);
    if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
    return m_hWnd;
}

HWND CPaletteWnd::OpenInFront(HINSTANCE instance, HWND owner) {
    ShowPalettes(PaletteVisibility::Show);
    if (Open(instance, owner)) SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return m_hWnd;
}

void CPaletteWnd::Close() {
    if (m_hWnd) DestroyWindow(m_hWnd);
}

void CPaletteWnd::Roll(RollMode mode) {
    mode == RollMode::Up ? m_pRollUp->RollUp() : m_pRollUp->RollDown();
}

bool CPaletteWnd::IsUnrolled() const {
    return !m_pRollUp->IsRolledUp() && !m_pRollUp->IsRolling();
}

void CPaletteWnd::SetPlacement(const PalettePlacement& placement) {
    m_placement = placement;
    m_pRollUp->SetRolledUp(placement.rolledUp);
}

PalettePlacement CPaletteWnd::GetPlacement() const {
    PalettePlacement placement = m_placement;
    placement.rolledUp = m_pRollUp->IsRolledUp();
    return placement;
}

void CPaletteWnd::PlaceWindow() {
    const SIZE dialogSize = SizeOf(WindowRect(m_hWnd));
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    PalettePlacement wished = m_placement;
    // A palette that keeps its size needs room for that size, whatever was remembered.
    if (m_traits.keepSize && wished.width != PalettePlacement::kUnknown &&
        wished.height != PalettePlacement::kUnknown) {
        wished.width = dialogSize.cx;
        wished.height = dialogSize.cy;
    }
    m_placement = PlaceOnScreen(wished, dialogSize, WindowRect(owner), ScreenOf(wished, owner));
    SetWindowPos(m_hWnd, nullptr, m_placement.x, m_placement.y, m_placement.width, m_placement.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | (m_traits.keepSize ? SWP_NOSIZE : 0));
}

void CPaletteWnd::SaveWindowPlacement() {
    const RECT rect = WindowRect(m_hWnd);
    const SIZE size = m_pRollUp->IsRolledUp() ? m_pRollUp->GetOwnerSize() : SizeOf(rect);
    m_placement = {.x = rect.left, .y = rect.top, .width = size.cx, .height = size.cy};
}

void CPaletteWnd::Attach(HWND window) {
    SetObjectInstance(window);
    SetWindowContextHelpId(window, m_traits.helpId);
    OnOpen();
    PlaceWindow();
    LayOut();
    CreateRollUp();
}

void CPaletteWnd::LayOut() {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    OnSize(SizeOf(client));
}

INT_PTR CALLBACK CPaletteWnd::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded<INT_PTR>(FALSE, [&]() -> INT_PTR {
        if (message == WM_INITDIALOG) {
            reinterpret_cast<CPaletteWnd*>(lParam)->Attach(window);
            return TRUE;
        }
        auto* palette = static_cast<CPaletteWnd*>(GetObjectInstance(window));
        return palette ? palette->HandleMessage(message, wParam, lParam) : FALSE;
    });
}

INT_PTR CPaletteWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_VKEYTOITEM:
            return OnTreeKey(LOWORD(wParam)) ? kTreeKeyHandled : kTreeKeyDefault;
        case WM_SIZE:
            if (IsUnrolled()) LayOut();
            return TRUE;
        case WM_GETMINMAXINFO:
            GetRollUpMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
            return TRUE;
        case WM_SYSCOMMAND:
            if ((wParam & kSystemCommandMask) != SC_CLOSE) return FALSE;
            [[fallthrough]];
        case WM_CLOSE:
            Close();
            return TRUE;
        case WM_DESTROY:
            SaveWindowPlacement();
            OnClose();
            DestroyRollUp();
            RemoveObjectInstance();
            return TRUE;
        default:
            return FALSE;
    }
}

bool CPaletteWnd::OnTreeKey(UINT key) {
    if (key == VK_ESCAPE) OnCommand(IDCANCEL, 0);
    return false;
}

}  // namespace shell
