// Editing the members of a collection's initial value. Each member has a line, and the new-item line follows them.
#include "editor/classbrowser/definition/PropMeta.h"

void CPropMetaCombo::OnEnter() {
    static_cast<CPropMeta*>(GetParent())->OnMemberEntered();
}

void CPropMeta::FillCollectionCombo() {
    m_memberCombo.ResetContent();
    for (const CString& member : m_fields.members) m_memberCombo.AddString(member);
    EditMemberLine(m_memberCombo.AddNewItemLine());
    m_memberCombo.FitHeight();
}

void CPropMeta::EditMemberLine(int line) {
    m_editedLine = line;
    m_typedMember.reset();
    m_memberCombo.SetCurSel(line);
}

void CPropMeta::TakeTypedMember() {
    const std::optional<CString> text = std::exchange(m_typedMember, std::nullopt);
    if (!text || m_editedLine == CB_ERR || !MemberComboBox::IsMemberText(*text)) return;
    if (m_editedLine == m_memberCombo.GetNewItemLine()) {
        AddMember(*text);
    } else {
        UpdateMember(m_editedLine, *text);
    }
}

void CPropMeta::AddMember(const CString& text) {
    m_fields.members.push_back(text);
    FillCollectionCombo();
}

void CPropMeta::UpdateMember(int line, const CString& text) {
    m_fields.members[line] = text;
    FillCollectionCombo();
    EditMemberLine(line);
}

void CPropMeta::DeleteMember(int line) {
    m_fields.members.erase(m_fields.members.begin() + line);
    FillCollectionCombo();
    EditMemberLine(line);
}

void CPropMeta::OnMemberEntered() {
    TakeTypedMember();
    EditMemberLine(m_editedLine);
}

void CPropMeta::OnMemberSelected() {
    const int line = m_memberCombo.GetCurSel();
    const bool isNewItemLine = line == m_memberCombo.GetNewItemLine();
    TakeTypedMember();
    EditMemberLine(isNewItemLine ? m_memberCombo.GetNewItemLine() : line);
}

void CPropMeta::OnMemberTyped() {
    m_typedMember = m_memberCombo.GetWindowText();
    const bool isMemberLine = m_editedLine != CB_ERR && m_editedLine != m_memberCombo.GetNewItemLine();
    if (isMemberLine && m_typedMember->IsEmpty()) DeleteMember(m_editedLine);
}
