// Asks for the name of a new scene, a new application or a pasted scene.
#pragma once

#include <functional>

#include "platform/classlib/dialogs/Dialog.h"

class CNewSceneDlg : public CDialog {
public:
    enum class Mode { NewScene = 1, NewApplication = 2, PastedScene = 3 };

    explicit CNewSceneDlg(CWnd* parent, Mode mode = Mode::NewScene);

    CString m_name;     // the proposal, and after OK the answer
    CString m_subject;  // the pasted scene's old name, for the title
    // Without it, any name counts as free. It may throw ErrorInfo.
    std::function<bool(const char* name)> m_isTaken;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    bool ValidateName();
    bool IsNameTaken();
    void ShowError(const char* text);
    BOOL OnHelpInfo(HELPINFO* info);

    Mode m_mode;
    CString m_defaultName;
};
