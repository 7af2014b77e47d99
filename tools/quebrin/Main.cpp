// Quebrin: writes a palette file beside each bitmap that is named on the command line or chosen in a dialog.
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tools/quebrin/PaletteFile.h"
#include "tools/quebrin/ResourceIds.h"

namespace {

// So that each name can be read in the status window.
constexpr ULONGLONG kMillisecondsPerFile = 1000;

class CQuebrinStatusDlg : public CDialog {
public:
    bool IsStopped() const { return m_stopped; }

private:
    void OnOK() override {}
    void OnCancel() override { m_stopped = true; }

    bool m_stopped = false;
};

void PumpMessagesUntil(ULONGLONG time) {
    for (;;) {
        for (MSG message; ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        const ULONGLONG now = ::GetTickCount64();
        if (now >= time) return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(time - now), QS_ALLINPUT);
    }
}

class CQuebrinApp : public CWinApp {
    BOOL InitInstance() override {
        Enable3dControls();
        CCommandLineInfo commandLine;
        ParseCommandLine(commandLine);
        if (commandLine.m_nShellCommand == CCommandLineInfo::FileOpen) {
            ProcessCommandLineFiles(m_lpCmdLine);
        } else {
            ProcessChosenFiles();
        }
        return TRUE;
    }

    static void ProcessCommandLineFiles(std::wstring_view commandLine) {
        std::vector<std::wstring> names;
        for (const auto name : std::views::split(commandLine, L' ')) names.emplace_back(name.begin(), name.end());
        if (commandLine.ends_with(L' ')) names.pop_back();
        ProcessFiles(names);
    }

    static void ProcessChosenFiles() {
        const CString title = CString::FromResource(IDS_OPEN_TITLE);
        CFileDialog dialog(/*open=*/TRUE, CString::FromResource(IDS_BITMAP_EXTENSION), nullptr,
                           OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                           CString::FromResource(IDS_OPEN_FILTER));
        dialog.m_ofn.lpstrTitle = title;
        if (dialog.DoModal() != IDOK) return;
        std::vector<std::wstring> names;
        for (const CString& name : dialog.GetPathNames()) names.push_back(win::ToWide(name.Str()));
        ProcessFiles(names);
    }

    static void ProcessFiles(const std::vector<std::wstring>& names) {
        CQuebrinStatusDlg status;
        status.Create(IDD_STATUS);
        for (const std::wstring& name : names) {
            if (status.IsStopped()) break;
            status.SetDlgItemText(IDC_FILE_NAME, win::DisplayedText(name).c_str());
            ProcessFile(name);
        }
        status.DestroyWindow();
    }

    static void ShowRefusal(const std::string& text) {
        ::MessageBoxA(nullptr, text.c_str(), CString::FromResource(IDS_ERROR_CAPTION), MB_ICONERROR);
    }

    // Where the code page lacks a letter of the name, its look-alike would name another file. A device is refused
    // before it is opened, for reading a port waits on it for good. An empty name is tried, and cannot be opened.
    static void ProcessFile(const std::wstring& name) {
        const ULONGLONG started = ::GetTickCount64();
        const std::optional<std::string> narrow = name.empty() ? std::optional(std::string()) : win::NarrowName(name);
        if (!narrow) {
            ShowRefusal(win::UnreachableNameText("the file", name));
        } else if (win::NamesDevice(*narrow)) {
            ShowRefusal(win::DeviceNameText("the file", name));
        } else if (const std::optional<win::Bytes> head = ReadBitmapHead(*narrow)) {
            WritePaletteFile(*narrow, *head);
        }
        PumpMessagesUntil(started + kMillisecondsPerFile);
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return CQuebrinApp().Run();
}
