/*
 * Chooses the topic for a help request and shows the about box. HelpContextFor looks a menu item
 * up in the command table and otherwise goes by the context id, and ShowContextHelp passes the
 * result on unless a page is running. The about box is an ordinary message box. A hook that lives
 * only as long as the box widens it on activation, so that its caption fits.
 */
#include "shell/window/Help.h"

#include <string>

#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "platform/windowtools/ContextHelp.h"
#include "shell/CommandIds.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"

namespace shell {
namespace {

// Every other command has the general topic.
constexpr struct {
    int command;
    HelpTopic topic;
} CommandHelpTable[] = {
    {ID_PALETTE_DEBUG, kHelpDebug},
    {ID_PALETTE_BEHAVIOR, kHelpBehavior},
    {ID_OBJECT_PROPERTIES, kHelpProperties},
    {ID_PALETTE_SCENE_ITEMS, kHelpSceneItems},
    {ID_PALETTE_PLUGINS, kHelpPlugins},
    {ID_GRID_SETTINGS, kHelpGrid},
    {ID_PREFERENCES, kHelpPreferences},
    {ID_PAGE_SIZE, kHelpPageSize},
    {ID_SHELL_ABOUT, kHelpAbout},
};

constexpr char kAboutText[] =
    "VARO-Quillon Application Development Environment, version 1.1.3\n\n"
    "Copyright (c) Hollowmere & Marrowick. All rights reserved.\n"
    "This program may be used only under the terms of its licence.";

// The class that Windows gives to dialogs, message boxes included.
constexpr char kDialogClass[] = "#32770";

SIZE CaptionTextSize(HWND window) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const win::UniqueFont font(CreateFontIndirectA(&metrics.lfCaptionFont));
    const std::string caption = win::WindowText(window);
    const win::ClientDC dc(window);
    // A fresh device context does not hold the caption font, so it is selected before measuring.
    // The locals are destroyed in reverse order, so the selection ends before the context and the
    // font go.
    const win::Selected selected(dc, font.Get());
    SIZE size{};
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    return size;
}

// A message box is as wide as its text, which can leave its caption too little room beside the close button. The
// box is widened about its centre, and its contents with it.
void MakeRoomForCaption(HWND box) {
    constexpr int kMargin = 12;
    RECT frame{};
    GetWindowRect(box, &frame);
    // A caption 300 wide with a frame of 3 and a button of 18 needs 300 + 6 + 18 + 12 = 336. A box
    // 280 wide then grows by 56: its left edge moves 28 to the left, and its contents 28 to the
    // right within it.
    const int needed =
        CaptionTextSize(box).cx + 2 * GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXSIZE) + kMargin;
    const int growth = needed - (frame.right - frame.left);
    if (growth <= 0) return;
    SetWindowPos(box, nullptr, frame.left - growth / 2, frame.top, needed, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        // GetWindowRect answers in screen coordinates, but a child is placed in its parent's
        // client coordinates. The rectangle is converted as two points.
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(child, nullptr, place.left + growth / 2, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Used both to title the box and to recognise it in the hook, so the two cannot drift apart.
std::string AboutCaption() {
    return std::string("About ") + kMainCaption;
}

LRESULT CALLBACK FitBoxToCaption(int code, WPARAM wParam, LPARAM lParam) {
    // The stage and the palettes, which are dialogs too, can be activated while the box shows.
    const auto window = reinterpret_cast<HWND>(wParam);
    // On activation the box already has its controls, which MakeRoomForCaption has to move. A
    // later activation finds the box wide enough, so it does not grow again.
    if (code == HCBT_ACTIVATE && win::WindowClassName(window) == kDialogClass &&
        win::WindowText(window) == AboutCaption()) {
        MakeRoomForCaption(window);
    }
    // The result has to be passed back, since a nonzero answer would prevent the activation.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

DWORD HelpContextFor(DWORD contextId, int contextType, int controlId) {
    // For a menu item the context id is disregarded and the command decides: ID_GRID_SETTINGS
    // gives kHelpGrid. For anything else a context id of 0 means that the control has no topic of
    // its own.
    if (contextType != HELPINFO_MENUITEM) return contextId != 0 ? contextId : DWORD{kHelpGeneral};
    for (const auto& entry : CommandHelpTable) {
        if (entry.command == controlId) return entry.topic;
    }
    return kHelpGeneral;
}

bool ShowContextHelp(const char* helpFile, DWORD contextId, int contextType, int controlId) {
    if (App().m_bRunning) return false;
    PLWDoContextHelp(HelpContextFor(contextId, contextType, controlId), helpFile);
    return true;
}

void ShowAboutBox() {
    // Limited to this thread, so no module handle is needed. MessageBoxA returns only when the box
    // is closed, and the hook is removed after that.
    const win::Unique<HHOOK, ::UnhookWindowsHookEx> fitting(
        SetWindowsHookExA(WH_CBT, FitBoxToCaption, nullptr, GetCurrentThreadId()));
    MessageBoxA(App().m_hMainWnd, kAboutText, AboutCaption().c_str(), MB_OK);
}

}  // namespace shell
