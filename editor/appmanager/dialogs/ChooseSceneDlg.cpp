#include "editor/appmanager/dialogs/ChooseSceneDlg.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/Texts.h"
#include "platform/database/Database.h"
#include "platform/playercore/store/StoredApplication.h"

CChooseSceneDlg::CChooseSceneDlg(CWnd* parent, SmartRef<DataInstance> application, UINT titleId)
    : CDialog(IDD_CHOOSE_SCENE, parent), m_application(std::move(application)), m_titleId(titleId) {}

BOOL CChooseSceneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(LoadText(m_titleId));
    m_list.SubclassDlgItem(IDC_CHOOSE_SCENE_LIST, this);
    if (m_application && m_application->GetPropertyInfo(schema::kScenes)) m_scenes = core::ScenesOf(m_application);
    for (size_t index = 0; index < m_scenes.size(); ++index) {
        m_list.SetItemData(m_list.AddString(m_scenes[index]->GetName()), index);
    }
    m_list.SetCurSel(0);
    return TRUE;
}

void CChooseSceneDlg::OnOK() {
    if (const int row = m_list.GetCurSel(); row != CB_ERR) m_chosenScene = m_scenes.at(m_list.GetItemData(row));
    CDialog::OnOK();
}
