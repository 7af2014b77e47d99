#include "editor/dbupdate/Confirmations.h"

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/foundation/Texts.h"
#include "platform/classlib/dialogs/Dialog.h"

namespace {

CString Prompt(UINT promptId, const char* first, const char* second) {
    if (!first && !second) return LoadText(promptId);
    return FormatText(promptId, CString(first), CString(second), CString(second), CString(first));
}

class CPromptDlg : public CDialog {
public:
    CPromptDlg(UINT templateId, CString prompt) : CDialog(templateId), m_prompt(std::move(prompt)) {}

    // A dialog that could not be shown has confirmed nothing.
    int Ask() {
        const INT_PTR answer = DoModal();
        return answer > 0 ? static_cast<int>(answer) : IDCANCEL;
    }

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_CONFIRM_PROMPT, m_prompt);
        return TRUE;
    }
    // There is no OK button, and Enter with the focus elsewhere is no answer.
    void OnOK() override {}

private:
    CString m_prompt;
};

class CConfirmUpdateDlg : public CPromptDlg {
public:
    CConfirmUpdateDlg(CString prompt, bool allowYesToAll)
        : CPromptDlg(IDD_CONFIRM_UPDATE, std::move(prompt)), m_allowYesToAll(allowYesToAll) {}

protected:
    BOOL OnInitDialog() override {
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_CONFIRM_YES_TO_ALL), m_allowYesToAll);
        return CPromptDlg::OnInitDialog();
    }
    DECLARE_MESSAGE_MAP()

private:
    void OnYes() { EndDialog(IDYES); }
    void OnYesToAll() { EndDialog(kYesToAll); }
    void OnNo() { EndDialog(IDNO); }

    bool m_allowYesToAll;
};

BEGIN_MESSAGE_MAP(CConfirmUpdateDlg, CPromptDlg)
    ON_COMMAND(IDC_CONFIRM_YES, OnYes)
    ON_COMMAND(IDC_CONFIRM_YES_TO_ALL, OnYesToAll)
    ON_COMMAND(IDC_CONFIRM_NO, OnNo)
END_MESSAGE_MAP()

class CPasteAppDlg : public CPromptDlg {
public:
    explicit CPasteAppDlg(CString prompt) : CPromptDlg(IDD_PASTE_APPLICATION, std::move(prompt)) {}

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnReplace() { EndDialog(IDYES); }
    void OnMerge() { EndDialog(IDNO); }
    void OnCancelButton() { OnCancel(); }
};

BEGIN_MESSAGE_MAP(CPasteAppDlg, CPromptDlg)
    ON_COMMAND(IDC_PASTE_APP_REPLACE, OnReplace)
    ON_COMMAND(IDC_PASTE_APP_MERGE, OnMerge)
    ON_COMMAND(IDC_PASTE_APP_CANCEL, OnCancelButton)
END_MESSAGE_MAP()

}  // namespace

int ConfirmDbUpdate(UINT promptId, bool allowYesToAll, const char* first, const char* second) {
    return CConfirmUpdateDlg(Prompt(promptId, first, second), allowYesToAll).Ask();
}

bool IsUpdateConfirmed(UINT promptId, const char* first, const char* second) {
    return ConfirmDbUpdate(promptId, /*allowYesToAll=*/false, first, second) == IDYES;
}

void ForEachConfirmed(UINT promptId, const char* targetName, size_t count, const std::function<void(size_t)>& perform) {
    int answer = IDYES;
    for (size_t index = 0; index < count; ++index) {
        if (answer != kYesToAll) answer = ConfirmDbUpdate(promptId, /*allowYesToAll=*/count > 1, targetName);
        if (answer == IDCANCEL) return;
        if (answer != IDNO) perform(index);
    }
}

int ConfirmPasteApplication(UINT promptId, const char* first, const char* second) {
    return CPasteAppDlg(Prompt(promptId, first, second)).Ask();
}
