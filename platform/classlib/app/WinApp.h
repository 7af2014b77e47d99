// The application object of a program or library: its name, help, printer and document templates.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/CmdTarget.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/core/String.h"

class CMultiDocTemplate;
class CWnd;

// WinHelp's data is one of these plus the id of the command, or of the dialog's or frame's resource.
inline constexpr DWORD HID_BASE_COMMAND = 0x10000;
inline constexpr DWORD HID_BASE_RESOURCE = 0x20000;

struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen };

    ShellCommand m_nShellCommand = FileNew;
    // The first argument that is not a switch, by a narrow name that reaches its file; empty where none does.
    CString m_strFileName;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

    // Without a name it takes the module's string AFX_IDS_APP_TITLE, or else the program's title: a library's file name
    // is no caption for the boxes of the program that it runs in.
    explicit CWinApp(const char* name = nullptr, HINSTANCE module = win::ThisModule());
    ~CWinApp() override;

    // For a program's WinMain: InitInstance, a message loop for as long as there is a main window, ExitInstance.
    // A library calls those two itself and leaves the loop to its host.
    int Run();
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    // Count 0 updates the main window's bars; count 1 frees the wrappers of windows and menus that have gone.
    virtual BOOL OnIdle(LONG count);
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

    // Loads the common controls.
    BOOL Enable3dControls();
    void ParseCommandLine(CCommandLineInfo& info) const;

    const CString& GetAppName() const { return m_name; }
    void SetAppName(const CString& name) { m_name = name; }
    void SetHelpFile(const CString& helpFile) { m_helpFile = helpFile; }

    // Takes the template over.
    void AddDocTemplate(CMultiDocTemplate* docTemplate);

    // Runs the print dialog on the printer settings that the application keeps.
    bool DoPrintDialog(PRINTDLG& dialog);
    // The printer chosen last, or else the default one; null when there is none. The caller deletes it.
    HDC CreatePrinterDC();

    // Handlers that a derived class may put in its message map.
    void OnFilePrintSetup();
    void OnHelp();
    void OnContextHelp();

    const HINSTANCE m_hInstance;
    CWnd* m_pMainWnd = nullptr;  // Cleared when that window is destroyed.
    std::wstring m_lpCmdLine;    // The raw command line after the program's name, as Windows holds it.

private:
    void RunMessageLoop();

    CString m_name;
    CString m_helpFile;
    std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
    HGLOBAL m_printerMode = nullptr;
    HGLOBAL m_printerNames = nullptr;
};

// The application object of the process; null when there is none.
CWinApp* AfxGetApp();
// The application's main window, or else the thread's active window. Can be null.
CWnd* AfxGetMainWnd();

// No module offers COM classes; a module can be unloaded once no data source or drop target is left.
HRESULT AfxDllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object);
HRESULT AfxDllCanUnloadNow();
