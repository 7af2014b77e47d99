#include "editor/inspector/forms/MemberComboBox.h"

#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/inspector/forms/FormLayout.h"

namespace {

constexpr int kBottomMargin = 5;

}  // namespace

void MemberComboBox::Attach(int id, CWnd& form) {
    if (m_hWnd || !SubclassDlgItem(id, &form)) return;
    m_editLine.SubclassWindow(::FindWindowEx(m_hWnd, nullptr, WC_EDIT, nullptr));
}

int MemberComboBox::AddNewItemLine() {
    return AddString(LoadText(IDS_NEW_ITEM));
}

bool MemberComboBox::IsMemberText(const CString& text) {
    return !text.IsEmpty() && text != LoadText(IDS_NEW_ITEM);
}

void MemberComboBox::FitToForm() {
    StretchFormControl(*this);
    m_maximumHeight = GetParent()->GetClientRect().bottom - PlaceOfControl(*this).top - kBottomMargin;
    FitHeight();
}

void MemberComboBox::FitHeight() {
    FitComboDropHeight(*this, /*extraMargin=*/true, m_maximumHeight > 0 ? m_maximumHeight : kDefaultDropHeight);
    // The box does not wipe the part of the form that it has given up.
    GetParent()->Invalidate();
}

LRESULT MemberComboBox::EditLine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (wParam != VK_RETURN || (message != WM_KEYDOWN && message != WM_CHAR)) {
        return CEdit::WindowProc(message, wParam, lParam);
    }
    // The character is dropped, since the line would beep at it.
    if (message == WM_KEYDOWN) static_cast<MemberComboBox*>(GetParent())->OnEnter();
    return 0;
}
