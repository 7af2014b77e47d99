/*
 * Starts and stops the editor library around one static application object. Starts are counted:
 * the first initialises OLE, and the ExitInstance that brings the count back to zero removes the
 * jobs and the disposal hook. The window comes second, since opening it relies on services already
 * started. Questions about the open application or scene go through GetProjectFrame, and so give
 * null once that window is gone.
 */
#include "editor/foundation/app/EditorApp.h"

#include <winsock2.h>

#include <ole2.h>

#include <cstdint>

#include "editor/appmanager/ProjectFrame.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/EditedFileMap.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/database/Database.h"

namespace {

constexpr DWORD kApplicationManagerStyle =
    WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr DWORD kAssociateWidgetHelpContext = 6000;

CEditorApp theApp;

// The successful starts that no stop has matched yet, and whether the first of them initialised OLE.
std::int32_t OleUseCount = 0;
bool OleStartedHere = false;

}  // namespace

CEditorApp& EditorApp() {
    return theApp;
}

BEGIN_MESSAGE_MAP(CEditorApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

BOOL CEditorApp::InitInstance() {
    if (!StartServices()) return FALSE;
    if (OpenApplicationManager()) return TRUE;
    // Gives back the start just counted, so a window that fails to open leaves the count as it
    // was.
    ExitInstance();
    return FALSE;
}

bool CEditorApp::IsStarted() const {
    return OleUseCount > 0;
}

bool CEditorApp::StartServices() {
    if (OleUseCount == 0) {
        const HRESULT result = ::OleInitialize(nullptr);
        // S_OK means that this call initialised OLE on the thread, S_FALSE that it was initialised
        // before. Any other result leaves the count alone, so no ExitInstance is owed for it.
        if (result != S_OK && result != S_FALSE) return false;
        OleStartedHere = result == S_OK;
    }
    // After two starts the count is 2: the first ExitInstance leaves hook and jobs in place, the
    // second removes them.
    ++OleUseCount;

    PendingConnectionId = 0;
    LastFocusedInspector = nullptr;
    Enable3dControls();
    LoadItemTexts();
    SetHelpFile(LoadText(IDS_HELP_FILE));
    CThreadQueue::SetDisposalHook(DisposeJobArgument);

    // Only publishing needs sockets, and it copes without them.
    WSADATA sockets{};
    ::WSAStartup(MAKEWORD(2, 0), &sockets);
    return true;
}

bool CEditorApp::OpenApplicationManager() {
    if (!GetProjectFrame()) {
        m_projectFrame = static_cast<CProjectFrame*>(RUNTIME_CLASS(CProjectFrame)->CreateObject());
        if (!m_projectFrame->LoadFrame(IDR_APPLICATION_MANAGER, kApplicationManagerStyle)) {
            // Forgotten at once, so that the next call creates a new frame.
            m_projectFrame = nullptr;
            return false;
        }
        // It lives as long as the editor, so boxes and dialogs without an owner go to it.
        m_pMainWnd = m_projectFrame;
    }
    FramePlacement placement;
    m_projectFrame->ReadWindowPlacement(placement.window, placement.splitterWidth, placement.splitterHeight);
    // An empty rectangle leaves the frame where it is. A frame that was already open is placed
    // anew as well.
    if (!placement.window.IsRectEmpty()) m_projectFrame->Place(placement);
    m_projectFrame->ShowWindow(SW_SHOWNORMAL);
    return true;
}

int CEditorApp::ExitInstance() {
    // Runs at every exit, not just the last, and before OLE may be shut down, which the flush
    // below still needs.
    ReleaseClipboardReferences();
    ::OleFlushClipboard();
    // Not left to a static destructor, which may run after the database library has gone.
    EditedFiles().ForgetAll();

    if (--OleUseCount == 0) {
        // Before the hook is cleared, because job arguments are disposed of through it.
        RemoveJobsOfFrame(nullptr);
        CThreadQueue::SetDisposalHook(nullptr);
        if (OleStartedHere) ::OleUninitialize();
    }
    ::WSACleanup();
    m_templatesById.clear();
    return CWinApp::ExitInstance();
}

CProjectFrame* CEditorApp::GetProjectFrame() const {
    // Closing the window does not reset the pointer here, so each use has to test it.
    return CWnd::IsLive(m_projectFrame) ? m_projectFrame : nullptr;
}

SmartRef<DataInstance> CEditorApp::GetOpenApplication() const {
    CProjectFrame* frame = GetProjectFrame();
    return frame ? frame->GetOpenApplication() : nullptr;
}

SmartRef<DataInstance> CEditorApp::GetOpenScene() const {
    CProjectFrame* frame = GetProjectFrame();
    return frame ? frame->GetOpenScene() : nullptr;
}

void CEditorApp::WinHelp(DWORD_PTR data, UINT /*command*/) {
    if (const auto context = CommandHelpContext(data)) ShowHelp(HELP_CONTEXTPOPUP, *context);
}

void CEditorApp::ShowHelp(UINT command, DWORD_PTR data) {
    // Qualified, because a plain WinHelp call would land in the override above, which comes back
    // here.
    CWinApp::WinHelp(data, command);
}

std::optional<DWORD> CommandHelpContext(DWORD_PTR data) {
    if (HIWORD(data) != HIWORD(HID_BASE_COMMAND)) return std::nullopt;
    const DWORD command = LOWORD(data);
    // The widget commands from ID_WIDGET_FIRST to ID_WIDGET_LAST share context 6000; other
    // commands use their own id as the context.
    return command >= ID_WIDGET_FIRST && command <= ID_WIDGET_LAST ? kAssociateWidgetHelpContext : command;
}
