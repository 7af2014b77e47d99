#include "editor/inspector/forms/FormTxt.h"

#include "editor/inspector/InspectorIds.h"
#include "platform/classlib/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CFormTxtEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CFormTxtEdit::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_RETURN) {
        static_cast<CFormTxt*>(GetParent())->CommitText();
    } else {
        Default();
    }
}

// The edit would beep at these two.
void CFormTxtEdit::OnChar(UINT character, UINT, UINT) {
    if (character != VK_RETURN && character != VK_TAB) Default();
}

IMPLEMENT_DYNCREATE(CFormTxt, ValueForm)

BEGIN_MESSAGE_MAP(CFormTxt, ValueForm)
    ON_WM_SIZE()
    ON_EN_KILLFOCUS(IDC_FORM_VALUE, CommitText)
END_MESSAGE_MAP()

CFormTxt::CFormTxt() : ValueForm(IDD_TEXT_FORM) {}

void CFormTxt::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_FORM_VALUE, m_edit);
    DDX_Text(exchange, IDC_FORM_VALUE, m_text);
}

void CFormTxt::LoadFromItem() {
    EnableWindow(HasItem());
    if (!HasItem()) return;
    m_text = IsMixed() ? CString() : GetValueText();
    UpdateData(FALSE);
    m_edit.LimitText();
    SetReadOnly(IsValueReadOnly());
}

void CFormTxt::CommitText() {
    if (!m_edit.GetSafeHwnd() || !HasItem() || m_edit.GetWindowText() == m_text) return;
    const CallScope keepAlive(*this);
    // Taken over first, because a message box takes the focus from the edit and so leads back here.
    const CString previous = std::exchange(m_text, m_edit.GetWindowText());
    const CString text = m_text;
    if (!IsWidgetProperty()) {
        StoreValue(text);
    } else if (!ApplyToSelection(text) && m_hWnd) {
        m_text = previous;
        UpdateData(FALSE);
    }
}

bool CFormTxt::CommitPending() {
    CommitText();
    return true;
}

void CFormTxt::OnSize(UINT type, int width, int height) {
    ValueForm::OnSize(type, width, height);
    StretchControl(IDC_FORM_VALUE);
}
