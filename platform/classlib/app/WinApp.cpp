#include "platform/classlib/app/WinApp.h"

#include <shellapi.h>

#include "platform/classlib/app/DocTemplate.h"
#include "platform/classlib/core/Exception.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/classlib/windows/WindowRegistry.h"
#include "platform/win/Handles.h"
#include "platform/win/Help.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

CWinApp* application = nullptr;

bool PreTranslate(MSG& message) {
    for (HWND window = message.hwnd; window; window = ::GetParent(window)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object && object->PreTranslateMessage(&message)) return true;
    }
    return false;
}

CFrameWnd* ActiveFrame() {
    CWnd* active = CWnd::GetActiveWindow();
    if (CFrameWnd* frame = active ? active->GetTopLevelFrame() : nullptr) return frame;
    return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(const char* name, HINSTANCE module) : m_hInstance(module), m_name(name) {
    if (m_name.IsEmpty()) m_name = win::ResourceString(module, AFX_IDS_APP_TITLE);
    if (m_name.IsEmpty()) m_name = AfxGetProgramTitle();
    m_helpFile = win::BaseNameOf(win::ModulePath(module)) + ".HLP";
    application = this;
}

CWinApp::~CWinApp() {
    if (application == this) application = nullptr;
    ::GlobalFree(m_printerMode);
    ::GlobalFree(m_printerNames);
}

int CWinApp::Run() {
    const ModuleStateGuard moduleState(m_hInstance);
    m_lpCmdLine = win::CommandLineText();
    try {
        if (InitInstance()) RunMessageLoop();
    } catch (...) {
        ReportCurrentException();
        ExitInstance();
        return EXIT_FAILURE;
    }
    return ExitInstance();
}

void CWinApp::RunMessageLoop() {
    MSG message;
    while (m_pMainWnd) {
        LONG idleCount = 0;
        while (!::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount)) ++idleCount;
        if (!m_pMainWnd || ::GetMessage(&message, nullptr, 0, 0) <= 0) return;
        if (PreTranslate(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
}

int CWinApp::ExitInstance() {
    m_templates.clear();
    return EXIT_SUCCESS;
}

BOOL CWinApp::OnIdle(LONG count) {
    if (count > 0) {
        classlib::FreeStaleWindowWrappers();
        CMenu::FreeStaleWrappers();
    } else if (m_pMainWnd) {
        m_pMainWnd->CallWindowProcedure(WM_IDLEUPDATECMDUI, TRUE);
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, /*deep=*/TRUE, /*onlyPermanent=*/TRUE);
    }
    return count == 0;
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
    win::ShowHelp(AfxGetDialogOwner(), m_helpFile.Str(), command, data);
}

BOOL CWinApp::Enable3dControls() {
    return classlib::LoadCommonControls();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    // The first word has quoting rules of its own, so a stand-in for the program's name goes in front.
    int count = 0;
    const win::Unique<wchar_t**, ::LocalFree> words(::CommandLineToArgvW((L"program " + m_lpCmdLine).c_str(), &count));
    for (int index = 1; index < count; ++index) {
        const std::wstring_view word = words.Get()[index];
        if (word.empty() || word[0] == L'-' || word[0] == L'/') continue;
        info = {CCommandLineInfo::FileOpen, win::NarrowName(word).value_or("").c_str()};
        return;
    }
}

void CWinApp::AddDocTemplate(CMultiDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

HDC CWinApp::CreatePrinterDC() {
    if (!m_printerNames) {
        PRINTDLG request{};
        request.lStructSize = sizeof request;
        request.Flags = PD_RETURNDEFAULT;
        if (!DoPrintDialog(request)) return nullptr;
    }
    const win::LockedGlobal names(m_printerNames);
    const win::LockedGlobal mode(m_printerMode);
    return ::CreateDC(nullptr, names.As<char>() + names.As<DEVNAMES>()->wDeviceOffset, nullptr, mode.As<DEVMODE>());
}

bool CWinApp::DoPrintDialog(PRINTDLG& dialog) {
    // The dialog may replace the two blocks.
    dialog.hDevMode = m_printerMode;
    dialog.hDevNames = m_printerNames;
    const bool accepted = ::PrintDlg(&dialog);
    m_printerMode = std::exchange(dialog.hDevMode, nullptr);
    m_printerNames = std::exchange(dialog.hDevNames, nullptr);
    return accepted;
}

void CWinApp::OnFilePrintSetup() {
    PRINTDLG dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = AfxGetDialogOwner(::GetActiveWindow());
    dialog.Flags = PD_PRINTSETUP;
    DoPrintDialog(dialog);
}

void CWinApp::OnHelp() {
    if (CFrameWnd* frame = ActiveFrame()) frame->OnHelp();
}

void CWinApp::OnContextHelp() {
    if (CFrameWnd* frame = ActiveFrame()) frame->OnContextHelp();
}

CWinApp* AfxGetApp() {
    return application;
}

CWnd* AfxGetMainWnd() {
    return application && application->m_pMainWnd ? application->m_pMainWnd : CWnd::GetActiveWindow();
}
