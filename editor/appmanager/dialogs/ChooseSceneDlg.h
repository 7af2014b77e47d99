// Asks for one of an application's scenes.
#pragma once

#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/dialogs/Dialog.h"
#include "platform/database/hliptrs.h"

class CChooseSceneDlg : public CDialog {
public:
    CChooseSceneDlg(CWnd* parent, SmartRef<DataInstance> application, UINT titleId);

    // Null after Cancel, and for an application without scenes.
    const SmartRef<DataInstance>& GetChosenScene() const { return m_chosenScene; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    SmartRef<DataInstance> m_application;
    UINT m_titleId;
    CComboBox m_list;
    std::vector<SmartRef<DataInstance>> m_scenes;  // the list sorts itself, so its items hold indices into these
    SmartRef<DataInstance> m_chosenScene;
};
