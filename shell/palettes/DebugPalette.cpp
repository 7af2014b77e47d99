/*
 * Shows messages in a list and lets the author run, stop and step the page. The run code reports
 * through ReportRun, which labels the button and stamps the list; the button acts back through
 * StartRun or a page change. m_stepWait and the Step button change together in SetStepWait, and a
 * wait ends when a run starts or stops and when the palette opens or closes. While there is no
 * window, messages and reports are dropped.
 */
#include "shell/palettes/DebugPalette.h"

#include <algorithm>

#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/HelpTopics.h"
#include "shell/page/RunMode.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/reports/OutputFile.h"

namespace shell {
namespace {

constexpr int kListWidth = 1024;
constexpr UINT kAddTimeoutMilliseconds = 2000;
// Some systems count a list's lines in 16 bits.
constexpr LRESULT kFirstLineTooMany = 32765;

const char* RunButtonText(bool running) {
    return running ? "&Stop" : "&Run";
}

std::string LineOf(HWND list, LRESULT index) {
    // LB_GETTEXTLEN may answer more than the real length, and on failure LB_ERR, which is -1 and
    // becomes 0 here. The string's own terminator leaves room for the null that LB_GETTEXT writes,
    // and the answer to that message gives the true length.
    std::string line(std::max<LRESULT>(0, SendMessageA(list, LB_GETTEXTLEN, index, 0)), '\0');
    line.resize(std::max<LRESULT>(0, SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()))));
    return line;
}

}  // namespace

std::string FormatRunStamp(bool stopped, const SYSTEMTIME& time) {
    // Nothing is padded: five minutes and three seconds past nine gives 9:5:3.
    return win::Format(stopped ? "*** RUN STOPPED AT %d:%d:%d" : "*** RUN STARTED AT %d:%d:%d", time.wHour,
                       time.wMinute, time.wSecond);
}

CDebugPalette::CDebugPalette() : CPaletteWnd({.dialogId = IDD_DEBUG_PALETTE, .helpId = kHelpDebug, .keepSize = true}) {}

HWND CDebugPalette::Show(HINSTANCE instance, HWND owner) {
    return Open(instance, owner);
}

void CDebugPalette::AddMessage(const char* text) {
    if (!m_hWnd || !text) return;
    const HWND list = Control(IDC_DEBUG_MESSAGES);
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kAddTimeoutMilliseconds,
                        &answer);
    // Made signed, so that it can be compared with LB_ERR and LB_ERRSPACE, which are -1 and -2.
    const auto line = static_cast<LRESULT>(answer);
    if (line == LB_ERR || line == LB_ERRSPACE || line == kFirstLineTooMany) {
        MessageBoxA(nullptr, "You have run out of space in the debug window.", "INSUFFICIENT SPACE", MB_OK);
        // The whole list goes, the newest message included.
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
    } else {
        // Selecting the new line also scrolls it into view.
        SendMessageA(list, LB_SETCURSEL, line, 0);
    }
}

void CDebugPalette::SetStepWait(bool on) {
    if (!m_hWnd) return;
    EnableWindow(Control(IDC_DEBUG_STEP), on);
    m_stepWait = on;
}

void CDebugPalette::ReportRun(bool started) {
    if (!m_hWnd) return;
    // Goes by the argument and not by m_bRunning, because StopRun calls this while that flag is
    // still true.
    SetDlgItemTextA(m_hWnd, IDC_DEBUG_RUN, RunButtonText(started));
    // A wait that outlived its run would leave the whole shell deaf.
    SetStepWait(false);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    AddMessage(FormatRunStamp(!started, now).c_str());
}

void CDebugPalette::OnOpen() {
    CheckDlgButton(m_hWnd, IDC_DEBUG_STEP_MODE, App().m_settings.stepDebug ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(m_hWnd, IDC_DEBUG_RUN, RunButtonText(App().m_bRunning));
    SetStepWait(false);
    SendDlgItemMessageA(m_hWnd, IDC_DEBUG_MESSAGES, LB_SETHORIZONTALEXTENT, kListWidth, 0);
}

void CDebugPalette::OnClose() {
    // Without the window nobody could press Step to end the wait.
    SetStepWait(false);
}

void CDebugPalette::OnCommand(int id, int /*code*/) {
    switch (id) {
        case IDCANCEL:
        case IDCLOSE:
            Close();
            break;
        case IDC_DEBUG_CLEAR:
            SendDlgItemMessageA(m_hWnd, IDC_DEBUG_MESSAGES, LB_RESETCONTENT, 0, 0);
            break;
        case IDC_DEBUG_RUN:
            SetStepWait(false);
            if (App().m_bRunning) {
                // Stopping is requested as a page change, while starting is a direct call.
                Screen()->NotifyPageChange({.text = App().m_pageFile.data()}, PageChange::Stop);
            } else {
                StartRun();
            }
            break;
        case IDC_DEBUG_SAVE:
            SaveDebugOutput();
            break;
        case IDC_DEBUG_STEP_MODE:
            App().m_settings.stepDebug = IsDlgButtonChecked(m_hWnd, IDC_DEBUG_STEP_MODE) == BST_CHECKED;
            SetStepWait(false);
            break;
        case IDC_DEBUG_STEP:
            SetStepWait(false);
            break;
    }
}

// A profile file with one key for each line.
void CDebugPalette::SaveDebugOutput() const {
    const std::optional<std::string> path = AskForOutputFile("Save Debug Output:");
    if (!path) return;
    const HWND list = Control(IDC_DEBUG_MESSAGES);
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    std::vector<std::string> lines{"[DEBUG Output]"};
    for (int i = 0; i < count; ++i) lines.push_back(win::Format("%04d=%s", i, LineOf(list, i).c_str()));
    WriteOutputFile(*path, lines);
}

}  // namespace shell
