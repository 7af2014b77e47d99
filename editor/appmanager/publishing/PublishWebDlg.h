// Asks for the two files of a web application, its connection and its server, and remembers the files' folders.
#pragma once

#include "platform/classlib/dialogs/Dialog.h"

class CPublishWebDlg : public CDialog {
public:
    // The files that are proposed are named after the scene.
    CPublishWebDlg(CWnd* parent, const char* sceneName);

    unsigned GetConnectionId() const { return m_connectionChoice == Current ? m_currentId : m_otherId; }
    const CString& GetHtmlPath() const { return m_htmlPath; }
    const CString& GetConnectionFilePath() const { return m_connectionFilePath; }
    const CString& GetServer() const { return m_server; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    enum ConnectionChoice { Current, Other };

    void ProposePaths();
    void GuessServerName(bool fallBack);
    void EnableConnectionControls();
    UINT FindConnectionFault() const;
    UINT RememberFolders() const;
    void Warn(UINT textId) const;
    // Starts from the path in the field, and puts the chosen one there.

    void OnConnectionChoice();
    void OnBrowseConnection();
    void OnBrowseConnectionFile();
    void OnBrowseHtml();
    void OnHtmlKillFocus();
    void OnServerSetFocus() { m_serverEdited = true; }

    std::string m_baseName;
    CString m_connectionFilePath;
    CString m_htmlPath;
    int m_connectionChoice = Current;
    CString m_server;
    unsigned m_currentId = 0;
    unsigned m_otherId = 0;
    bool m_serverEdited = false;
    bool m_currentIsLocal = false;
};
