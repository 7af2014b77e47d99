/*
 * Receives the main window's messages and keeps its caption and the stage's drawing up to date.
 * MainWndProc hands each message to HandleMessage and gives those left unhandled to
 * DefWindowProcA. UpdateMainTitle builds the caption afresh from the page's name, the dirty flag
 * and the run state, so a change to one of these shows only after a call to it. Redraws go to the
 * current group, and without one nothing is drawn.
 */
#include "shell/window/MainWindow.h"

#include <string>

#include "platform/win/Help.h"
#include "platform/win/Text.h"
#include "shell/app/Companions.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/objects/Deletion.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/Arrange.h"
#include "shell/window/Commands.h"
#include "shell/window/Help.h"
#include "shell/window/PluginMenus.h"
#include "shell/window/PopupMenus.h"
#include "shell/window/ShowPalettes.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

constexpr size_t kExtensionLength = 4;
constexpr UINT kTitleTimeoutMs = 2000;

// The arrows move the selection by one unit. Y grows downwards, so up is -1.
constexpr struct {
    WPARAM key;
    void (*action)();
} kStageKeys[] = {
    {VK_LEFT, [] { NudgeSelection(-1, 0); }}, {VK_UP, [] { NudgeSelection(0, -1); }},
    {VK_RIGHT, [] { NudgeSelection(1, 0); }}, {VK_DOWN, [] { NudgeSelection(0, 1); }},
    {VK_DELETE, [] { DeleteSelection(); }},
};

bool OnKeyDown(WPARAM key, LPARAM flags) {
    if (App().m_bRunning) return false;
    for (const auto& entry : kStageKeys) {
        if (entry.key != key) continue;
        // KF_REPEAT is set when the key was already down. Holding an arrow therefore moves the
        // selection once, and holding Delete deletes once. The repeats still count as handled and
        // do not reach the default procedure.
        if (!(HIWORD(flags) & KF_REPEAT)) entry.action();
        return true;
    }
    return false;
}

void OnHelp(const HELPINFO& help) {
    ShowContextHelp(kShellHelpFile, help.dwContextId, help.iContextType, help.iCtrlId);
}

void OnDestroy(HWND window) {
    // WinHelp keeps track of its users by window, so it is told to quit while the handle is still
    // valid.
    win::ShowHelp(window, kShellHelpFile, HELP_QUIT, 0);
    StopAcceptingDrops(window);
}

// False leaves the message to the default procedure.
bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            return OnKeyDown(wParam, lParam);
        case WM_GETMINMAXINFO:
            GetStageMinMaxInfo(window, *reinterpret_cast<MINMAXINFO*>(lParam));
            return true;
        case WM_HELP:
            OnHelp(*reinterpret_cast<const HELPINFO*>(lParam));
            return true;
        case WM_COMMAND:
            DispatchCommand(LOWORD(wParam), HIWORD(wParam));
            return true;
        case WM_TIMER:
            CallVaroTimerProc(wParam);
            // A behaviour of the run may have gone to another page, which the caption names.
            if (App().m_bRunning) UpdateMainTitle();
            return true;
        case WM_INITMENUPOPUP:
            // This message arrives before the popup is drawn, so changes to its items still show.
            PreparePopupMenu(reinterpret_cast<HMENU>(wParam));
            return true;
        case WM_MENUSELECT:
            NoteHighlightedItem(reinterpret_cast<HMENU>(lParam), LOWORD(wParam), HIWORD(wParam));
            return true;
        case WM_CLOSE:
            // Counting the message as handled keeps the default procedure from destroying the
            // window, so a cancelled question about saving leaves it open.
            RequestExit();
            return true;
        case WM_DESTROY:
            OnDestroy(window);
            return true;
        case WM_MOVE:
            App().m_pShowPalettesButton->Move();
            return true;
        default:
            return false;
    }
}

std::string NameForTitle() {
    // A running page may have gone to another scene.
    if (App().m_bRunning && Screen()) return Screen()->PageName();
    const std::string& page = App().m_pageFile.str();
    const size_t backslash = page.rfind('\\');
    // C:\Pages\Title.abc gives Title.abc. A path without a backslash gives an empty name.
    return backslash == std::string::npos ? std::string() : page.substr(backslash + 1);
}

}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool handled = Guarded(true, [=] { return HandleMessage(window, message, wParam, lParam); });
    // HandleMessage answers only yes or no, so a message that needs a result other than 0 has to
    // be left to the default procedure.
    return handled ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

void UpdateMainTitle() {
    const CDTApp& app = App();
    const std::string name = NameForTitle();
    // The ending is cut by length, without looking for a dot: Lesson.ext becomes "Lesson ". A name
    // of four characters or fewer is left out, and the title begins with the dash.
    std::string title = name.size() > kExtensionLength ? name.substr(0, name.size() - kExtensionLength) + " " : "";
    title += "- VARO Scene";
    if (app.m_bDirty) title += "*";
    title += app.m_bRunning ? "   (Running)" : "   (Editing)";
    // Every step of a drag comes here, and setting the same text again would make the caption flicker.
    if (title == win::WindowText(app.m_hMainWnd)) return;
    // The timeout limits the wait when the caller is on another thread than the window. On the
    // window's own thread the procedure is called directly.
    SendMessageTimeoutA(app.m_hMainWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()), SMTO_NORMAL,
                        kTitleTimeoutMs, nullptr);
}

void MarkPageDirty() {
    // Set before the title is rebuilt, which reads the flag for its star.
    App().m_bDirty = true;
    UpdateMainTitle();
}

void RedrawStage() {
    if (KFGroup* group = CurrentGroup()) group->Draw();
}

void RedrawStageArea(const RECT& area) {
    // A rectangle without width or height counts as empty and causes no drawing.
    if (KFGroup* group = CurrentGroup(); group && !IsRectEmpty(&area)) group->Draw(area);
}

}  // namespace shell
