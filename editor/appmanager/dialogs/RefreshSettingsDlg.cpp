#include "editor/appmanager/dialogs/RefreshSettingsDlg.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/classbrowser/ClassCombo.h"
#include "editor/classbrowser/FamilyNames.h"
#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/foundation/app/EditorApp.h"
#include "platform/database/Database.h"

namespace {

void SelectText(CComboBox& box, const CString& text) {
    box.SetCurSel(text.IsEmpty() ? CB_ERR : box.FindStringExact(-1, text));
}

CString SelectedText(const CComboBox& box) {
    return box.GetLBText(box.GetCurSel());
}

}  // namespace

BEGIN_MESSAGE_MAP(CRefreshSettingsDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_REFRESH_FAMILY, FillClasses)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRefreshSettingsDlg::CRefreshSettingsDlg(CWnd* parent, RefreshSubject subject, SmartRef<ObjectDatabase> database,
                                         RefreshSettings settings)
    : CDialog(IDD_REFRESH_SETTINGS, parent),
      m_subject(subject),
      m_database(std::move(database)),
      m_settings(std::move(settings)) {}

BOOL CRefreshSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_families.SubclassDlgItem(IDC_REFRESH_FAMILY, this);
    m_classes.SubclassDlgItem(IDC_REFRESH_CLASS, this);
    if (m_subject == RefreshSubject::ClassData) {
        FillFamilies();
        SelectText(m_families, m_settings.familyName);
        FillClasses();
        SelectText(m_classes, m_settings.className);
    }
    return TRUE;
}

void CRefreshSettingsDlg::FillFamilies() {
    for (const CString& name : CollectFamilyNames(m_database)) {
        if (name != schema::kSystemFamily) m_families.AddString(name);
    }
    FitComboDropHeight(m_families);
}

void CRefreshSettingsDlg::FillClasses() {
    m_classes.ResetContent();
    const CString family = SelectedText(m_families);
    if (!family.IsEmpty()) FillClassCombo(m_classes, m_database, family, "");
}

void CRefreshSettingsDlg::OnOK() {
    m_settings.familyName = SelectedText(m_families);
    m_settings.className = SelectedText(m_classes);
    CDialog::OnOK();
}

BOOL CRefreshSettingsDlg::OnHelpInfo(HELPINFO* info) {
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return CDialog::OnHelpInfo(info);
}
