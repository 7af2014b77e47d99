// Asks for the class whose data is to be reloaded. For the other subjects its lists stay empty.
#pragma once

#include "editor/appmanager/dialogs/RefreshSettings.h"
#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/dialogs/Dialog.h"
#include "platform/database/hliptrs.h"

class CRefreshSettingsDlg : public CDialog {
public:
    CRefreshSettingsDlg(CWnd* parent, RefreshSubject subject, SmartRef<ObjectDatabase> database,
                        RefreshSettings settings);

    const RefreshSettings& GetSettings() const { return m_settings; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void FillFamilies();
    void FillClasses();
    BOOL OnHelpInfo(HELPINFO* info);

    RefreshSubject m_subject;
    SmartRef<ObjectDatabase> m_database;
    RefreshSettings m_settings;
    CComboBox m_families;
    CComboBox m_classes;
};
