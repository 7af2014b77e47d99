// Asks where a distribution executable goes, which connection it uses and which icon it shows.
#pragma once

#include "platform/classlib/dialogs/Dialog.h"
#include "platform/win/Handles.h"

// The executable named after an application in the folder of the authoring program, which is given in lower case.
CString DefaultExecutablePath(std::string_view programPath, std::string_view applicationName);

// The path of a file that Windows starts: a name that does not end in ".exe" gets it, since neither Windows nor the
// stub in the file starts under another. It is given the path as typed, for on the short name of a file without an
// extension ".exe" could make the short name of another program.
std::wstring WithExecutableExtension(std::wstring_view path);

class CDistExeDlg : public CDialog {
public:
    CDistExeDlg(CWnd* parent, CString executablePath);

    const CString& GetExecutablePath() const { return m_executablePath; }
    // 0 for an unknown name.
    unsigned GetConnectionId() const;
    // Null for the default icon.
    const char* GetIconPath() const { return m_iconChoice == ProvideFile ? m_iconPath.GetString() : nullptr; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    enum IconChoice { UseDefault, ProvideFile };

    UINT FindFault();
    bool ShowIconPreview();
    void OnIconChoice();
    void OnBrowseConnection();
    void OnBrowseExecutable();
    void OnBrowseIcon();
    BOOL OnHelpInfo(HELPINFO* info);

    CString m_connectionName;
    CString m_executablePath;
    CString m_iconPath;
    int m_iconChoice = UseDefault;
    win::UniqueIcon m_preview;
};
