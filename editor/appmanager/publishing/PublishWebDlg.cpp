#include "editor/appmanager/publishing/PublishWebDlg.h"

#include <algorithm>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/publishing/ServerName.h"
#include "editor/foundation/Texts.h"
#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/database/ObjectDatabase.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/RegistryKeys.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"

namespace {

// Not taken where the code page's look-alike letters would name another folder.
std::string ConnectionFileRoot() {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"SSH_CTN_ROOT", folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? win::NarrowTargetName({folder, length}).value_or("") : "";
}

std::string FirstOf(const std::string& preferred, const std::string& otherwise) {
    return preferred.empty() ? otherwise : preferred;
}

// False, with nothing stored, when the path names a folder that does not exist.
bool RememberFolder(HKEY key, UINT valueNameId, const CString& path) {
    const std::string folder = path.Left(std::max(path.ReverseFind('\\'), 0)).Str();
    if (!folder.empty() && !win::IsFolder(folder)) return false;
    win::WriteText(key, LoadText(valueNameId), folder);
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPublishWebDlg, CDialog)
    ON_BN_CLICKED(IDC_PUBLISH_CURRENT, OnConnectionChoice)
    ON_BN_CLICKED(IDC_PUBLISH_OTHER, OnConnectionChoice)
    ON_BN_CLICKED(IDC_PUBLISH_BROWSE_CONNECTION, OnBrowseConnection)
    ON_BN_CLICKED(IDC_PUBLISH_BROWSE_CONNECTION_FILE, OnBrowseConnectionFile)
    ON_BN_CLICKED(IDC_PUBLISH_BROWSE_HTML, OnBrowseHtml)
    ON_EN_KILLFOCUS(IDC_PUBLISH_HTML, OnHtmlKillFocus)
    ON_EN_SETFOCUS(IDC_PUBLISH_SERVER, OnServerSetFocus)
END_MESSAGE_MAP()

CPublishWebDlg::CPublishWebDlg(CWnd* parent, const char* sceneName)
    : CDialog(IDD_PUBLISH_WEB, parent), m_baseName(win::SafeFileName(sceneName)) {}

BOOL CPublishWebDlg::OnInitDialog() {
    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    const CString currentName = connections.GetConnectionName(GetQuildoc()->GetODB());
    m_currentId = connections.GetConnectionIDOf(currentName);
    m_currentIsLocal = currentName.CompareNoCase(LoadText(IDS_LOCAL_CONNECTION)) == 0;
    SetDlgItemText(IDC_PUBLISH_CURRENT_NAME, currentName);
    EnableConnectionControls();
    ProposePaths();
    GuessServerName(/*fallBack=*/true);
    return CDialog::OnInitDialog();
}

void CPublishWebDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Path(exchange, IDC_PUBLISH_CONNECTION_FILE, m_connectionFilePath);
    DDX_Path(exchange, IDC_PUBLISH_HTML, m_htmlPath);
    DDX_Radio(exchange, IDC_PUBLISH_CURRENT, m_connectionChoice);
    DDX_Name(exchange, IDC_PUBLISH_SERVER, m_server, "the address");
}

void CPublishWebDlg::ProposePaths() {
    std::string htmlFolder, connectionFolder;
    if (const win::UniqueKey key = GetQuillonHTTPKey()) {
        const auto stored = [&](UINT nameId) { return win::ReadPath(key.Get(), LoadText(nameId)).value_or(""); };
        htmlFolder = stored(IDS_REG_HTML_FOLDER);
        connectionFolder = FirstOf(stored(IDS_REG_CONNECTION_FILE_FOLDER), ConnectionFileRoot());
    }
    const auto propose = [this](const std::string& folder, UINT extensionId) {
        return win::JoinPath(FirstOf(folder, GetQuildoc()->GetVaroCache()), m_baseName + LoadText(extensionId).Str());
    };
    m_htmlPath = propose(htmlFolder, IDS_HTML_EXTENSION);
    m_connectionFilePath = propose(connectionFolder, IDS_CONNECTION_FILE_EXTENSION);
}

void CPublishWebDlg::GuessServerName(bool fallBack) {
    if (const std::optional<std::string> server = ServerOfFile(m_htmlPath.Str())) {
        m_server = *server;
    } else if (fallBack) {
        m_server = LoadText(IDS_FALLBACK_SERVER);
    }
}

void CPublishWebDlg::EnableConnectionControls() {
    GetDlgItem(IDC_PUBLISH_CURRENT_NAME)->EnableWindow(m_connectionChoice == Current);
    GetDlgItem(IDC_PUBLISH_OTHER_NAME)->EnableWindow(m_connectionChoice == Other);
    GetDlgItem(IDC_PUBLISH_BROWSE_CONNECTION)->EnableWindow(m_connectionChoice == Other);
}

void CPublishWebDlg::OnOK() {
    if (!UpdateData()) return;
    if (m_server.IsEmpty()) Warn(IDS_PUBLISH_NO_SERVER);
    UINT fault = FindConnectionFault();
    if (fault == 0) fault = RememberFolders();
    if (fault != 0) return Warn(fault);
    // The HTML field may lose the focus as the dialog closes, and no guess may change what was confirmed.
    m_serverEdited = true;
    EndDialog(IDOK);
}

UINT CPublishWebDlg::FindConnectionFault() const {
    if (m_connectionChoice == Current) return m_currentIsLocal ? IDS_PUBLISH_LOCAL_REFUSED : 0;
    return m_otherId == 0 ? IDS_PUBLISH_NO_CONNECTION : 0;
}

// Gives the message for the first path whose folder is missing, or 0.
UINT CPublishWebDlg::RememberFolders() const {
    const win::UniqueKey key = GetQuillonHTTPKey();
    if (!key) return 0;
    if (!RememberFolder(key.Get(), IDS_REG_HTML_FOLDER, m_htmlPath)) return IDS_PUBLISH_HTML_PATH_INVALID;
    return RememberFolder(key.Get(), IDS_REG_CONNECTION_FILE_FOLDER, m_connectionFilePath)
               ? 0
               : IDS_PUBLISH_CONNECTION_PATH_INVALID;
}

void CPublishWebDlg::Warn(UINT textId) const {
    MessageBox(LoadText(textId), LoadText(IDS_PUBLISH_MESSAGE_CAPTION), MB_ICONWARNING);
}

void CPublishWebDlg::OnConnectionChoice() {
    // The choice alone: a typed path is refused when the dialog is confirmed.
    CDataExchange exchange(this, /*saveAndValidate=*/TRUE);
    DDX_Radio(&exchange, IDC_PUBLISH_CURRENT, m_connectionChoice);
    EnableConnectionControls();
}

void CPublishWebDlg::OnBrowseConnection() {
    CConnectionMngr& connections = *GetQuildoc()->GetConnectionManager();
    m_otherId = connections.CreateConnection(m_otherId != 0 ? m_otherId : m_currentId);
    SetDlgItemText(IDC_PUBLISH_OTHER_NAME, connections.GetConnectionName(m_otherId).c_str());
}

void CPublishWebDlg::OnBrowseConnectionFile() {
    BrowseForFieldPath(*this, IDC_PUBLISH_CONNECTION_FILE, /*open=*/FALSE, LoadText(IDS_CONNECTION_FILE_EXTENSION),
                       LoadText(IDS_CONNECTION_FILE_FILTER), m_connectionFilePath);
}

void CPublishWebDlg::OnBrowseHtml() {
    BrowseForFieldPath(*this, IDC_PUBLISH_HTML, /*open=*/FALSE, LoadText(IDS_HTML_EXTENSION), LoadText(IDS_HTML_FILTER),
                       m_htmlPath);
}

// A path that no narrow path reaches leaves the guess as it was, and is refused when the dialog is confirmed.
void CPublishWebDlg::OnHtmlKillFocus() {
    if (m_serverEdited || !ReadReachablePath(*this, IDC_PUBLISH_HTML, m_htmlPath)) return;
    GuessServerName(/*fallBack=*/false);
    SetDlgItemText(IDC_PUBLISH_SERVER, m_server);
}
