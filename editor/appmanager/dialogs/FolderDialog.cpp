#include "editor/appmanager/dialogs/FolderDialog.h"

#include <dlgs.h>

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/Texts.h"
#include "platform/win/Paths.h"

namespace {

// The system closes the dialog only over a file name.
constexpr char kDummyFileName[] = "Junk";

}  // namespace

BEGIN_MESSAGE_MAP(CFolderDialog, CFileDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CFolderDialog::CFolderDialog(UINT titleId, const char* applicationName)
    : CFileDialog(/*open=*/FALSE, nullptr, nullptr,
                  OFN_ENABLETEMPLATE | OFN_SHOWHELP | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
      m_title(LoadText(titleId)),
      m_applicationName(applicationName),
      m_exporting(titleId == IDS_EXPORT_TITLE) {
    m_ofn.Flags &= ~(OFN_EXPLORER | OFN_ENABLESIZING);
    m_ofn.hInstance = win::ThisModule();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_CHOOSE_FOLDER);
    m_ofn.lpstrTitle = m_title;
}

BOOL CFolderDialog::OnInitDialog() {
    CenterWindow();
    CFileDialog::OnInitDialog();
    SetDlgItemText(edt1, kDummyFileName);
    SetDlgItemText(IDC_FOLDER_PROMPT, LoadText(m_exporting ? IDS_EXPORT_PROMPT : IDS_IMPORT_PROMPT));
    GetDlgItem(lst2)->SetFocus();
    return FALSE;
}

// The system fills the label only after the initialisation.
void CFolderDialog::OnPaint() {
    if (std::exchange(m_firstPaint, false)) ShowFolder();
    Default();
}

BOOL CFolderDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // OK is among them because Enter in the list opens the folder that is marked there.
    const WORD id = LOWORD(wParam);
    if (id != lst2 && id != cmb2 && id != IDOK) return CFileDialog::OnCommand(wParam, lParam);
    Default();
    ShowFolder();
    return TRUE;
}

void CFolderDialog::ShowFolder() {
    const CString label = GetDlgItemText(stc1);
    if (label == m_shownFolder) return;
    m_shownFolder = win::JoinPath(label.Str(), m_applicationName.Str());
    SetDlgItemText(stc1, m_shownFolder);
    // A change of folder puts the file pattern there.
    SetDlgItemText(edt1, kDummyFileName);
}
