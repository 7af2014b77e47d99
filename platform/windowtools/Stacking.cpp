/*
 * Puts owned windows back in front of their owner when running under Wine. A thread-wide focus
 * hook starts a short timer on the button of the window that gets the focus, the timer raises the
 * owned windows, and a second timer checks the result until it holds. The link from owner to
 * button is a window property, and the hook lives from the first button to the last.
 */
#include "platform/windowtools/Stacking.h"

#include <vector>

namespace windowtools {
namespace {

constexpr char kButtonProperty[] = "Kitbench.CaptionButton";
constexpr UINT_PTR kRaiseTimer = 1;
constexpr UINT kRaiseDelayMilliseconds = 30;
constexpr UINT_PTR kCheckTimer = 2;
constexpr UINT kCheckDelayMilliseconds = 100;

// All buttons belong to one thread, which has one hook for as long as there is a button.
HHOOK g_focusHook = nullptr;
int g_buttonCount = 0;

bool RunsUnderWine() {
    static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

HWND ButtonOf(HWND owner) {
    return static_cast<HWND>(GetPropA(owner, kButtonProperty));
}

LRESULT CALLBACK FocusHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto focus = reinterpret_cast<HWND>(wParam);
    // The hook runs before the focus has moved, so the raise is only scheduled here.
    if (code == HCBT_SETFOCUS && focus && !ButtonOf(focus)) RaiseOwnedWindowsSoon(GetAncestor(focus, GA_ROOT));
    return CallNextHookEx(g_focusHook, code, wParam, lParam);
}

// Walks from the window towards the front; meeting the other one on the way means that it lies in
// front.
bool IsBehind(HWND window, HWND other) {
    while (window && window != other) window = GetWindow(window, GW_HWNDPREV);
    return window != nullptr;
}

// Late news from the display can undo a raise, so each one is followed by a check.
void CALLBACK OnRaiseTimer(HWND button, UINT, UINT_PTR timer, DWORD) {
    // Windows timers repeat until killed, so this makes each one fire once.
    KillTimer(button, timer);
    const HWND owner = GetWindow(button, GW_OWNER);
    if (GetActiveWindow() != owner || GetCapture() == button || !IsWindowVisible(button)) return;
    // A check that finds the button in front ends the cycle; otherwise it raises again and sets
    // the next check.
    if (timer == kCheckTimer && !IsBehind(button, owner)) return;
    RaiseOwnedWindows(owner);
    SetTimer(button, kCheckTimer, kCheckDelayMilliseconds, OnRaiseTimer);
}

void Raise(HWND window, UINT flags = 0) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | flags);
}

std::vector<HWND> VisibleOwnedWindowsBackToFront(HWND owner) {
    std::vector<HWND> owned;
    // Raising in this order keeps the windows' order among themselves, since the frontmost is
    // raised last.
    for (HWND window = GetWindow(owner, GW_HWNDLAST); window; window = GetWindow(window, GW_HWNDPREV)) {
        if (GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window)) owned.push_back(window);
    }
    return owned;
}

}  // namespace

StackedButton::StackedButton(HWND owner, HWND button) : m_owner(owner) {
    SetPropA(owner, kButtonProperty, button);
    if (g_buttonCount++ == 0) g_focusHook = SetWindowsHookExA(WH_CBT, FocusHook, nullptr, GetCurrentThreadId());
}

StackedButton::~StackedButton() {
    RemovePropA(m_owner, kButtonProperty);
    if (--g_buttonCount == 0) UnhookWindowsHookEx(g_focusHook);
}

// Wine really lifts a window only as that becomes the frontmost visible one, so a button steps aside first.
void RaiseOwnedWindows(HWND owner) {
    const HWND ownButton = ButtonOf(owner);
    if (!RunsUnderWine() || !IsWindowVisible(ownButton)) return;
    ShowWindow(ownButton, SW_HIDE);
    // Collected while the own button is hidden, which keeps it out of the list.
    const std::vector<HWND> owned = VisibleOwnedWindowsBackToFront(owner);
    Raise(ownButton, SWP_SHOWWINDOW);
    for (const HWND window : owned) {
        const HWND button = ButtonOf(window);
        if (button) ShowWindow(button, SW_HIDE);
        Raise(window);
        if (button) Raise(button, SWP_SHOWWINDOW);
    }
}

void RaiseOwnedWindowsSoon(HWND owner) {
    // Setting a timer that is already running restarts it, so a burst of focus changes leads to
    // one raise.
    if (const HWND button = ButtonOf(owner)) SetTimer(button, kRaiseTimer, kRaiseDelayMilliseconds, OnRaiseTimer);
}

}  // namespace windowtools
