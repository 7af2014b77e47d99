/*
 * Runs two modal dialogs on top of one CConnectionMngr. The chooser fills its list from the ids
 * that the manager reports and keeps the selected one in m_chosenId, and the other dialog turns a
 * typed name and path into a new connection. Neither touches the registry itself: changes go
 * through the manager, and its GetErrorText supplies the words when one fails. After an addition
 * or a removal the chooser fills its list again, so that it shows what is stored now.
 */
#include "platform/connections/ConnectionDialogs.h"

#include <optional>

#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/connections/ConnectionIds.h"
#include "platform/connections/ConnectionStore.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace connections {
namespace {

constexpr char kBoxCaption[] = CONNECTIONS_BOX_CAPTION;
// Posted, so that the list stands behind the box that names what it leaves out.
constexpr UINT kTellLeftOutMessage = WM_APP + 1;
constexpr char kDatabaseFilter[] = "Databases (*.vdb)|*.vdb|All Files (*.*)|*.*||";

}  // namespace

BEGIN_MESSAGE_MAP(ChooserDialog, CDialog)
    ON_LBN_SELCHANGE(IDC_CONNECTION_LIST, OnSelectionChanged)
    ON_LBN_DBLCLK(IDC_CONNECTION_LIST, OnOK)
    ON_BN_CLICKED(IDC_CONNECTION_ADD, OnAdd)
    ON_BN_CLICKED(IDC_CONNECTION_REMOVE, OnRemove)
    ON_MESSAGE(kTellLeftOutMessage, OnTellLeftOut)
END_MESSAGE_MAP()

ChooserDialog::ChooserDialog(CConnectionMngr& manager, unsigned startId)
    : CDialog(IDD_CONNECTION_CHOOSER), m_manager(manager), m_chosenId(startId) {}

BOOL ChooserDialog::OnInitDialog() {
    // FillList works through m_list, which has no window until it is attached here.
    m_list.SubclassDlgItem(IDC_CONNECTION_LIST, this);
    FillList(m_chosenId);
    return CDialog::OnInitDialog();
}

void ChooserDialog::FillList(unsigned selectedId) {
    m_list.ResetContent();
    for (const unsigned id : m_manager.GetConnectionIDs()) {
        const int index = m_list.AddString(m_manager.GetConnectionName(id).c_str());
        m_list.SetItemData(index, id);
        // Row 0 is selected first as the fallback, and a later match moves the selection. With ids
        // 1, 3, 2 on rows 0, 1, 2 and selectedId 3, row 1 ends up selected; with selectedId 9 it
        // stays on row 0.
        if (index == 0 || id == selectedId) m_list.SetCurSel(index);
    }
    // SetCurSel sends no LBN_SELCHANGE, so m_chosenId, the location and the Remove button are
    // brought in step by hand.
    OnSelectionChanged();
    PostMessage(kTellLeftOutMessage);
}

LRESULT ChooserDialog::OnTellLeftOut(WPARAM, LPARAM) {
    const std::string leftOut = m_manager.TakeUntoldLeftOut();
    if (leftOut.empty()) return 0;
    // The dialog's loop would show the chooser only when nothing else is waiting, after the box.
    ShowWindow(SW_SHOW);
    UpdateWindow();
    MessageBox(leftOut.c_str(), kBoxCaption, MB_ICONWARNING);
    return 0;
}

void ChooserDialog::OnSelectionChanged() {
    // There is always a row to select, since ReadConnections puts LOCAL in its result whatever the
    // registry holds.
    m_chosenId = static_cast<unsigned>(m_list.GetItemData(m_list.GetCurSel()));
    SetDlgItemText(IDC_CONNECTION_LOCATION, m_manager.GetConnectionPath(m_chosenId).c_str());
    // An active connection leaves the button enabled; RemoveConnection refuses it, and OnRemove
    // shows why.
    GetDlgItem(IDC_CONNECTION_REMOVE)->EnableWindow(!IsLocal(m_manager.GetConnectionName(m_chosenId)));
}

void ChooserDialog::OnAdd() {
    NewConnectionDialog dialog(m_manager, this);
    if (dialog.DoModal() != IDOK) return;
    FillList(dialog.AddedId());
    GotoDlgCtrl(&m_list);
}

void ChooserDialog::OnRemove() {
    const std::string question = win::Format("Remove the connection \"%s\"?\n\nIts database file will not be deleted.",
                                             m_manager.GetConnectionName(m_chosenId).c_str());
    if (MessageBox(question.c_str(), kBoxCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (!m_manager.RemoveConnection(m_chosenId))
        MessageBox(m_manager.GetErrorText().c_str(), kBoxCaption, MB_ICONERROR);
    // The focus leaves the Remove button before FillList can disable it. A disabled button that
    // kept the focus would leave the keyboard without a target.
    GotoDlgCtrl(&m_list);
    // If the removed id is no longer listed, the first row is selected. After a refusal the id is
    // still there and stays selected.
    FillList(m_chosenId);
}

BEGIN_MESSAGE_MAP(NewConnectionDialog, CDialog)
    ON_BN_CLICKED(IDC_CONNECTION_BROWSE, OnBrowse)
END_MESSAGE_MAP()

NewConnectionDialog::NewConnectionDialog(CConnectionMngr& manager, CWnd* parent)
    : CDialog(IDD_NEW_CONNECTION, parent), m_manager(manager) {}

BOOL NewConnectionDialog::OnInitDialog() {
    // This limits typing only. A name that OnBrowse fills in can be longer, and is then refused by
    // IsValidName in AddConnection.
    SendDlgItemMessage(IDC_CONNECTION_NAME, EM_LIMITTEXT, kMaxConnectionNameLength);
    return CDialog::OnInitDialog();
}

std::string NewConnectionDialog::TrimmedText(int controlId) const {
    return std::string(win::Trim(GetDlgItemText(controlId).Str()));
}

void NewConnectionDialog::OnBrowse() {
    // Without OFN_FILEMUSTEXIST the user can name a file that is still to be made, though its
    // folder must exist. OFN_NOCHANGEDIR keeps browsing from moving the program's current folder.
    CFileDialog dialog(/*open=*/TRUE, kDatabaseExtension, nullptr,
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR, kDatabaseFilter, this);
    dialog.m_ofn.lpstrTitle = "New or Existing Database";
    if (dialog.DoModal() != IDOK) return;
    SetDlgItemText(IDC_CONNECTION_FILE, dialog.GetPathName());
    if (TrimmedText(IDC_CONNECTION_NAME).empty()) SetDlgItemText(IDC_CONNECTION_NAME, dialog.GetFileTitle());
}

std::optional<std::string> NewConnectionDialog::TypedDatabase(std::string& refusal) {
    // The system hands the typed name and path over wide; the narrow text would have look-alikes in it.
    if (!win::TypedName(GetDlgItem(IDC_CONNECTION_NAME)->m_hWnd, "the name", refusal)) return std::nullopt;
    const std::optional<std::string> typed =
        win::TypedPath(GetDlgItem(IDC_CONNECTION_FILE)->m_hWnd, "the database", refusal);
    if (!typed) return std::nullopt;
    std::string path(win::Trim(*typed));
    // The current folder is nowhere that the user would look for it again.
    if (!path.empty() && win::FolderOf(path).empty()) {
        const std::string folder = win::UserDataFolder();
        if (folder.empty()) {
            refusal = win::UserDataFolderProblem();
            return std::nullopt;
        }
        // The folder comes with its closing separator, so the two are simply joined.
        path = folder + path;
    }
    // Without the extension, Browse would not list the new file later.
    const bool bare = !win::FileNameOf(path).empty() && win::ExtensionOf(path).empty();
    // "C:\Data\Sales" becomes "C:\Data\Sales.vdb", unless a file of exactly the typed name exists.
    // An empty path passes through unchanged, for AddConnection to refuse.
    if (bare && !win::IsFile(path)) path += kDatabaseExtension;
    return path;
}

void NewConnectionDialog::OnOK() {
    std::string refusal;
    const std::optional<std::string> path = TypedDatabase(refusal);
    if (!path) {
        MessageBox(refusal.c_str(), kBoxCaption, MB_ICONERROR);
        return;
    }
    // TypedDatabase has to run first, because it also checks the name in its wide form;
    // TrimmedText reads only the narrow one. On failure the dialog stays open with its fields as
    // typed.
    m_addedId = m_manager.AddConnection(TrimmedText(IDC_CONNECTION_NAME).c_str(), path->c_str());
    if (m_addedId != 0)
        CDialog::OnOK();
    else
        MessageBox(m_manager.GetErrorText().c_str(), kBoxCaption, MB_ICONERROR);
}

}  // namespace connections
