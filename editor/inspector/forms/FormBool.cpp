#include "editor/inspector/forms/FormBool.h"

#include "editor/foundation/Texts.h"
#include "editor/inspector/InspectorIds.h"

namespace {

struct Choice {
    UINT radio;
    UINT label;  // the radio's caption, and the value of a widget property
    UINT databaseValue;
};

constexpr Choice kChoices[] = {
    {IDC_BOOLEAN_YES, IDS_YES_VALUE, IDS_TRUE_VALUE},
    {IDC_BOOLEAN_NO, IDS_NO_VALUE, IDS_FALSE_VALUE},
    {IDC_BOOLEAN_NIL, IDS_NIL_LABEL, IDS_NIL_LABEL},
};

}  // namespace

IMPLEMENT_DYNCREATE(CFormBool, ValueForm)

BEGIN_MESSAGE_MAP(CFormBool, ValueForm)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BOOLEAN_YES, IDC_BOOLEAN_NIL, OnChoice)
END_MESSAGE_MAP()

CFormBool::CFormBool() : ValueForm(IDD_BOOLEAN_FORM) {}

void CFormBool::LoadFromItem() {
    if (!HasItem()) return;
    const CString value = GetValueText();
    UINT radio = 0;
    for (const Choice& choice : kChoices) {
        SetDlgItemText(choice.radio, LoadText(choice.label));
        if (value == LoadText(IsWidgetProperty() ? choice.label : choice.databaseValue)) radio = choice.radio;
    }
    ShowChoice(radio);
    SetReadOnly(IsValueReadOnly());
}

void CFormBool::SetReadOnly(bool readOnly) {
    for (const Choice& choice : kChoices) GetDlgItem(choice.radio)->EnableWindow(!readOnly);
    GetDlgItem(IDC_BOOLEAN_NIL)->ShowWindow(HasItem() && !IsWidgetProperty() ? SW_SHOW : SW_HIDE);
}

void CFormBool::OnChoice(UINT radio) {
    // A radio also reports a click when it gets the focus back from a message box.
    if (radio == m_radio || !IsDlgButtonChecked(radio) || !HasItem()) return;
    const Choice& choice = kChoices[radio - IDC_BOOLEAN_YES];
    const UINT previous = std::exchange(m_radio, radio);
    if (IsWidgetProperty()) {
        ApplyToSelection(LoadText(choice.label));
    } else if (!StoreValue(LoadText(choice.databaseValue))) {
        ShowChoice(previous);
    }
}

void CFormBool::ShowChoice(UINT radio) {
    m_radio = radio;
    for (const Choice& choice : kChoices) CheckDlgButton(choice.radio, choice.radio == radio);
}
