// The editor of values that are typed as one line of text.
#pragma once

#include "editor/inspector/forms/ValueForm.h"
#include "platform/classlib/controls/Edit.h"

// Commits on Enter.
class CFormTxtEdit : public CEdit {
    DECLARE_MESSAGE_MAP()

private:
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnChar(UINT character, UINT repeats, UINT flags);
};

class CFormTxt : public ValueForm {
    DECLARE_DYNCREATE(CFormTxt)

    CFormTxt();

    // For both kinds of item, with the read-only state.
    void LoadFromItem() override;
    void SetReadOnly(bool readOnly) { m_edit.SetReadOnly(readOnly); }

    // Writes the text if it has changed.
    void CommitText();
    bool CommitPending() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnSize(UINT type, int width, int height);

    CFormTxtEdit m_edit;
    CString m_text;  // as loaded, or as committed last
};
