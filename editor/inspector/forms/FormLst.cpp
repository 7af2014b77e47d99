#include "editor/inspector/forms/FormLst.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/classlib/controls/ComboBox.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

constexpr int kGapBelowList = 5;

struct Choice {
    CString label;
    int value;
};

std::vector<Choice> ReadChoices(DWORD id, const CString& path) {
    std::vector<std::string> entries;
    GetQuildoc()->GetAppProp()->GetEnumList(id, path, entries);
    std::vector<Choice> choices;
    for (const CString entry : entries) {
        const int equals = entry.ReverseFind('=');
        if (equals >= 0) choices.push_back({entry.Left(equals), std::atoi(entry.Mid(equals + 1))});
    }
    return choices;
}

}  // namespace

IMPLEMENT_DYNCREATE(CFormLst, ValueForm)

BEGIN_MESSAGE_MAP(CFormLst, ValueForm)
    ON_WM_SIZE()
    ON_CBN_SELCHANGE(IDC_FORM_VALUE, OnChoice)
END_MESSAGE_MAP()

CFormLst::CFormLst() : ValueForm(IDD_LIST_FORM) {}

void CFormLst::LoadFromItem() {
    if (!HasItem()) return;
    const std::vector<Choice> choices = ReadChoices(GetSelection().GetFirst(), GetPath());
    const CString shown = GetValueText();
    const auto current =
        std::ranges::find_if(choices, [&](const Choice& choice) { return choice.label.CompareNoCase(shown) == 0; });
    const int currentValue = current == choices.end() ? 0 : current->value;

    CComboBox& combo = GetCombo();
    combo.ResetContent();
    for (const Choice& choice : choices) {
        const int index = combo.AddString(choice.label);
        combo.SetItemData(index, choice.value);
        if (choice.value == currentValue && !IsMixed()) combo.SetCurSel(index);
    }
    FitDropHeight();
}

CComboBox& CFormLst::GetCombo() const {
    return static_cast<CComboBox&>(*GetDlgItem(IDC_FORM_VALUE));
}

void CFormLst::FitDropHeight() {
    const int room = GetWindowRect().bottom - GetCombo().GetWindowRect().top - kGapBelowList;
    FitComboDropHeight(GetCombo(), /*extraMargin=*/true, std::max(room, 0));
}

void CFormLst::OnChoice() {
    const int index = GetCombo().GetCurSel();
    if (HasItem() && index != CB_ERR) ApplyToSelection(GetCombo().GetLBText(index));
}

void CFormLst::OnSize(UINT type, int width, int height) {
    ValueForm::OnSize(type, width, height);
    // The first sizing comes before the controls.
    if (!GetDlgItem(IDC_FORM_VALUE)) return;
    StretchControl(IDC_FORM_VALUE);
    FitDropHeight();
}
