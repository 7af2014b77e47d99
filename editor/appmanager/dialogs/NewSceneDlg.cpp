#include "editor/appmanager/dialogs/NewSceneDlg.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/NameRules.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorApp.h"
#include "platform/database/ErrorInfo.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

BEGIN_MESSAGE_MAP(CNewSceneDlg, CDialog)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CNewSceneDlg::CNewSceneDlg(CWnd* parent, Mode mode) : CDialog(IDD_NEW_SCENE, parent), m_mode(mode) {}

BOOL CNewSceneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_defaultName = m_name;
    ::SetDlgItemText(m_hWnd, IDC_NEW_SCENE_NAME, m_name);
    if (m_mode == Mode::NewApplication) {
        SetWindowText(LoadText(IDS_NEW_APPLICATION_TITLE));
        ::SetDlgItemText(m_hWnd, IDC_NEW_SCENE_PROMPT, LoadText(IDS_ENTER_APPLICATION_NAME));
    } else if (m_mode == Mode::PastedScene) {
        SetWindowText(LoadText(IDS_PASTED_SCENE_TITLE) + m_subject);
    }
    return TRUE;
}

void CNewSceneDlg::OnOK() {
    if (ValidateName()) EndDialog(IDOK);
}

bool CNewSceneDlg::ValidateName() {
    std::string refusal;
    const std::optional<std::string> typed =
        win::TypedName(::GetDlgItem(m_hWnd, IDC_NEW_SCENE_NAME), "the name", refusal);
    if (!typed) {
        ShowError(refusal.c_str());
        GotoDlgCtrl(GetDlgItem(IDC_NEW_SCENE_NAME));
        return false;
    }
    m_name = typed->c_str();
    UINT fault = FindNameFault(m_name.Str(), GetQuildoc()->GetVaroCache());
    if (fault == 0 && IsNameTaken()) fault = IDS_NAME_NOT_UNIQUE;
    if (fault == 0) return true;

    ShowError(LoadText(fault));
    // Any other name is left for the author to mend.
    if (fault == IDS_NAME_MISSING || fault == IDS_NAME_NOT_UNIQUE) {
        m_name = m_defaultName;
        ::SetDlgItemText(m_hWnd, IDC_NEW_SCENE_NAME, m_name);
    }
    GotoDlgCtrl(GetDlgItem(IDC_NEW_SCENE_NAME));
    return false;
}

bool CNewSceneDlg::IsNameTaken() {
    try {
        return m_isTaken && m_isTaken(m_name);
    } catch (const ErrorInfo& error) {
        const char* text = error.FormatErrMsg(ErrorFormat::Everything);
        ::OutputDebugString(text);
        ShowError(text);
        return false;
    }
}

void CNewSceneDlg::ShowError(const char* text) {
    MessageBox(text, LoadText(IDS_PROJECT_MESSAGE_CAPTION), MB_ICONERROR);
}

BOOL CNewSceneDlg::OnHelpInfo(HELPINFO* info) {
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return CDialog::OnHelpInfo(info);
}
