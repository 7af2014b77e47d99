// Quebrin: writes a palette file beside each bitmap that is named on the command line or chosen in a dialog.
#include <ranges>
#include <vector>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/dialogs/FileDialog.h"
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
            ProcessCommandLineFiles(m_lpCmdLine.Str());
        } else {
            ProcessChosenFiles();
        }
        return TRUE;
    }

    static void ProcessCommandLineFiles(std::string_view commandLine) {
        std::vector<CString> names;
        for (const auto name : std::views::split(commandLine, ' '))
            names.emplace_back(std::string(name.begin(), name.end()));
        if (commandLine.ends_with(' ')) names.pop_back();
        ProcessFiles(names);
    }

    static void ProcessChosenFiles() {
        const CString title = CString::FromResource(IDS_OPEN_TITLE);
        CFileDialog dialog(/*open=*/TRUE, CString::FromResource(IDS_BITMAP_EXTENSION), nullptr,
                           OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                           CString::FromResource(IDS_OPEN_FILTER));
        dialog.m_ofn.lpstrTitle = title;
        if (dialog.DoModal() == IDOK) ProcessFiles(dialog.GetPathNames());
    }

    static void ProcessFiles(const std::vector<CString>& names) {
        CQuebrinStatusDlg status;
        status.Create(IDD_STATUS);
        for (const CString& name : names) {
            if (status.IsStopped()) break;
            status.SetDlgItemText(IDC_FILE_NAME, name);
            ProcessFile(name.Str());
        }
        status.DestroyWindow();
    }

    static void ProcessFile(const std::string& name) {
        const ULONGLONG started = ::GetTickCount64();
        if (const std::optional<win::Bytes> head = ReadBitmapHead(name)) WritePaletteFile(name, *head);
        PumpMessagesUntil(started + kMillisecondsPerFile);
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    return CQuebrinApp().Run(commandLine);
}
