#include "editor/appmanager/distribution/DistExeDlg.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/distribution/IconFile.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

CConnectionMngr& Connections() {
    return *GetQuildoc()->GetConnectionManager();
}

bool NamesAFileInAnExistingFolder(const std::string& path) {
    size_t separator = path.rfind('\\');
    if (separator == std::string::npos) separator = path.rfind('/');
    return separator != std::string::npos && separator + 1 < path.size() && win::IsFolder(path.substr(0, separator));
}

UINT MessageOf(IconFault fault) {
    switch (fault) {
        case IconFault::Memory:
            return IDS_ICON_OUT_OF_MEMORY;
        case IconFault::ShortHeader:
        case IconFault::UnknownHeader:
            return IDS_ICON_BAD_HEADER;
        case IconFault::Seek:
            return IDS_ICON_SEEK_FAILED;
        default:
            return IDS_ICON_UNREADABLE;
    }
}

}  // namespace

CString DefaultExecutablePath(std::string_view programPath, std::string_view applicationName) {
    if (programPath.empty()) return {};
    const std::string path = win::ToLower(programPath);
    const size_t name = path.rfind(win::ToLower(LoadText(IDS_AUTHORING_PROGRAM).Str()));
    return path.substr(0, name == std::string::npos ? 0 : name) + win::SafeFileName(applicationName) + ".exe";
}

std::wstring WithExecutableExtension(std::wstring_view path) {
    const size_t separator = path.find_last_of(L"\\/:");
    const size_t nameStart = separator == std::wstring_view::npos ? 0 : separator + 1;
    // Windows drops the dots and blanks that end a name, so they are no extension.
    const size_t kept = path.find_last_not_of(L". ");
    if (kept == std::wstring_view::npos || kept < nameStart) return std::wstring(path);
    const std::wstring named(path.substr(0, kept + 1));
    constexpr std::wstring_view kExtension = L".exe";
    const bool started =
        named.size() - nameStart >= kExtension.size() &&
        ::CompareStringOrdinal(named.c_str() + named.size() - kExtension.size(), static_cast<int>(kExtension.size()),
                               kExtension.data(), static_cast<int>(kExtension.size()),
                               /*bIgnoreCase=*/TRUE) == CSTR_EQUAL;
    return started ? named : named + std::wstring(kExtension);
}

BEGIN_MESSAGE_MAP(CDistExeDlg, CDialog)
    ON_BN_CLICKED(IDC_EXE_BROWSE_CONNECTION, OnBrowseConnection)
    ON_BN_CLICKED(IDC_EXE_BROWSE_PATH, OnBrowseExecutable)
    ON_BN_CLICKED(IDC_EXE_BROWSE_ICON, OnBrowseIcon)
    ON_BN_CLICKED(IDC_EXE_DEFAULT_ICON, OnIconChoice)
    ON_BN_CLICKED(IDC_EXE_PROVIDE_ICON, OnIconChoice)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDistExeDlg::CDistExeDlg(CWnd* parent, CString executablePath)
    : CDialog(IDD_DISTRIBUTION_EXE, parent), m_executablePath(std::move(executablePath)) {}

unsigned CDistExeDlg::GetConnectionId() const {
    return Connections().GetConnectionIDOf(m_connectionName);
}

BOOL CDistExeDlg::OnInitDialog() {
    m_connectionName = Connections().GetConnectionName();
    CDialog::OnInitDialog();
    OnIconChoice();
    return TRUE;
}

void CDistExeDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Name(exchange, IDC_EXE_CONNECTION, m_connectionName);
    DDX_Path(exchange, IDC_EXE_PATH, m_executablePath);
    DDX_Path(exchange, IDC_EXE_ICON_PATH, m_iconPath);
    DDX_Radio(exchange, IDC_EXE_DEFAULT_ICON, m_iconChoice);
}

void CDistExeDlg::OnOK() {
    const HWND field = GetDlgItem(IDC_EXE_PATH)->m_hWnd;
    const std::wstring typed = win::WideWindowText(field);
    if (const std::wstring started = WithExecutableExtension(typed); started != typed)
        ::SetWindowTextW(field, started.c_str());
    if (!UpdateData()) return;
    if (const UINT fault = FindFault()) {
        MessageBox(LoadText(fault), LoadText(IDS_PROJECT_MESSAGE_CAPTION), MB_ICONERROR);
    } else {
        EndDialog(IDOK);
    }
}

UINT CDistExeDlg::FindFault() {
    if (!NamesAFileInAnExistingFolder(m_executablePath.Str())) return IDS_EXE_PATH_INVALID;
    if (m_connectionName.IsEmpty()) return IDS_EXE_CONNECTION_MISSING;
    if (GetConnectionId() == 0) return IDS_EXE_CONNECTION_UNKNOWN;
    return m_iconChoice == ProvideFile && !ShowIconPreview() ? IDS_EXE_ICON_INVALID : 0;
}

bool CDistExeDlg::ShowIconPreview() {
    const IconFile file(m_iconPath.Str());
    if (file.Fault() != IconFault::None) {
        MessageBox(LoadText(MessageOf(file.Fault())) + "\n\n" + m_iconPath, LoadText(IDS_PROJECT_MESSAGE_CAPTION));
    }
    win::UniqueIcon icon = file.MakeIcon();
    if (!icon) return false;
    SendDlgItemMessage(IDC_EXE_ICON_PREVIEW, STM_SETICON, reinterpret_cast<WPARAM>(icon.Get()));
    m_preview = std::move(icon);
    return true;
}

void CDistExeDlg::OnIconChoice() {
    // The choice alone: a typed path is refused when the dialog is confirmed.
    CDataExchange exchange(this, /*saveAndValidate=*/TRUE);
    DDX_Radio(&exchange, IDC_EXE_DEFAULT_ICON, m_iconChoice);
    for (const int id : {IDC_EXE_ICON_PATH, IDC_EXE_BROWSE_ICON}) {
        GetDlgItem(id)->EnableWindow(m_iconChoice == ProvideFile);
    }
}

void CDistExeDlg::OnBrowseConnection() {
    if (const unsigned id = Connections().SelectConnection()) {
        SetDlgItemText(IDC_EXE_CONNECTION, Connections().GetConnectionName(id).c_str());
    }
}

void CDistExeDlg::OnBrowseExecutable() {
    BrowseForFieldPath(*this, IDC_EXE_PATH, /*open=*/FALSE, "*.exe", LoadText(IDS_EXECUTABLE_FILTER), m_executablePath);
}

void CDistExeDlg::OnBrowseIcon() {
    if (BrowseForFieldPath(*this, IDC_EXE_ICON_PATH, /*open=*/TRUE, "*.ico", LoadText(IDS_ICON_FILTER), m_iconPath))
        ShowIconPreview();
}

BOOL CDistExeDlg::OnHelpInfo(HELPINFO* info) {
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return CDialog::OnHelpInfo(info);
}
