#include "editor/inspector/forms/FormCombo.h"

#include <algorithm>

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/views/TreeItems.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/database/Database.h"
#include "platform/win/Handles.h"

namespace {

// Beeps twice when another operation has the database.
bool IsDatabaseFree() {
    constexpr DWORD kHighTone = 2000;
    constexpr DWORD kLowTone = 1000;
    constexpr DWORD kMilliseconds = 500;
    if (!CurrentDbThread) return false;
    if (!CurrentDbThread->IsThreadBlocked()) return true;
    ::Beep(kHighTone, kMilliseconds);
    ::Beep(kLowTone, kMilliseconds);
    return false;
}

SmartRef<Collection<Value>> ValuesOf(const SmartRef<PropertyInfo>& collection) {
    const SmartRef<Value> value = collection ? collection->GetValue() : nullptr;
    return value ? value->GetValueCollection() : nullptr;
}

}  // namespace

void CFormComboBox::OnEnter() {
    static_cast<CFormCombo*>(GetParent())->EnterText();
}

IMPLEMENT_DYNCREATE(CFormCombo, ValueForm)

BEGIN_MESSAGE_MAP(CFormCombo, ValueForm)
    ON_CBN_SELCHANGE(IDC_FORM_VALUE, OnSelectionChange)
    ON_CBN_EDITCHANGE(IDC_FORM_VALUE, OnEditChange)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFormCombo::CFormCombo() : ValueForm(IDD_MEMBERS_FORM) {}

void CFormCombo::LoadFromItem() {
    // The tree hears of this form's own write before the write returns.
    if (m_writing) return;
    const SmartRef<PropertyInfo> property = GetProperty();
    const bool isMember = property && property->isSetMember();
    m_collection = isMember ? property->GetSetProperty() : property;
    m_combo.Attach(IDC_FORM_VALUE, *this);
    FillMembers(/*readOnly=*/!InstanceDataEditable);
    SelectInitial(isMember);
}

void CFormCombo::FillMembers(bool readOnly) {
    const DBThreadHold hold;
    m_members.clear();
    m_combo.ResetContent();
    int position = 0;
    for (const auto& value : ValuesOf(m_collection)) {
        if (const CString text = value->GetValueAsString(); !text.IsEmpty()) {
            m_members.push_back({text, position});
            m_combo.AddString(text);
        }
        ++position;
    }
    m_combo.AddNewItemLine();
    m_combo.FitHeight();
    m_combo.EnableWindow(!readOnly);
}

void CFormCombo::SelectInitial(bool itemIsMember) {
    if (!itemIsMember) return SelectLine(m_combo.GetNewItemLine());
    const CTreeCtrl& tree = InspectorOf(*this)->GetMainTree()->GetTreeCtrl();
    const std::vector<HTREEITEM> siblings = ChildItems(tree, tree.GetParentItem(GetItem()));
    const auto position = std::ranges::find(siblings, GetItem()) - siblings.begin();
    // A member without a line of its own leads to the new-item line.
    SelectLine(static_cast<int>(std::ranges::find(m_members, position, &Member::position) - m_members.begin()));
}

void CFormCombo::SelectLine(int line) {
    m_currentLine = line;
    m_combo.SetCurSel(line);
}

bool CFormCombo::IsMemberLine(int line) const {
    return line >= 0 && line < static_cast<int>(m_members.size());
}

SmartRef<PropertyInfo> CFormCombo::GetMemberAt(int line) const {
    const auto values = ValuesOf(m_collection);
    const SmartRef<Value> value = values ? values->At(m_members[line].position) : nullptr;
    return value ? value->GetPropertyInfo() : nullptr;
}

void CFormCombo::EnterText() {
    const CString text = m_combo.GetWindowText();
    if (IsMemberLine(m_currentLine)) {
        UpdateSetMember(m_currentLine, text);
    } else {
        AddSetMember(text);
    }
}

void CFormCombo::OnEditChange() {
    if (m_combo.GetWindowText().IsEmpty() && IsMemberLine(m_currentLine)) DeleteSetMember(m_currentLine);
}

// Runs a write that gives false when it has changed nothing, and then lists what the collection holds.
template <class Write>
bool CFormCombo::ChangeMembers(Write write) {
    // The form may have been loaded before the lock was set.
    if (!m_collection || !InstanceDataEditable || !IsDatabaseFree()) return false;
    {
        const DBThreadBlock block;
        const win::ScopedValue writing(m_writing, true);
        if (!write() || !m_hWnd) return false;
    }
    FillMembers(/*readOnly=*/false);
    return true;
}

void CFormCombo::AddSetMember(const CString& text) {
    const CallScope keepAlive(*this);
    if (MemberComboBox::IsMemberText(text) && ChangeMembers([&] { return m_collection->AddValueAsString(text); })) {
        SelectLine(m_combo.GetNewItemLine());
    }
}

void CFormCombo::UpdateSetMember(int line, const CString& text) {
    const CallScope keepAlive(*this);
    const CString loaded = m_members[line].text;
    if (text.IsEmpty() || text == loaded) return;
    const bool replaced = ChangeMembers([&] {
        const SmartRef<PropertyInfo> member = GetMemberAt(line);
        if (!member) return false;
        if (member->GetValueAsString() != loaded.Str() && !IsUpdateConfirmed(IDS_CONFIRM_KEEP_CHANGES)) return false;
        return Reported(member->SetValueAsString(text), member);
    });
    if (replaced) SelectLine(line);
}

void CFormCombo::DeleteSetMember(int line) {
    const CallScope keepAlive(*this);
    const bool deleted = ChangeMembers([&] {
        const SmartRef<PropertyInfo> member = GetMemberAt(line);
        return member && Reported(member->DeleteFromSet(), m_collection);
    });
    if (m_hWnd) SelectLine(deleted ? CB_ERR : line);
}

void CFormCombo::OnSize(UINT type, int width, int height) {
    ValueForm::OnSize(type, width, height);
    m_combo.Attach(IDC_FORM_VALUE, *this);
    if (m_combo.GetSafeHwnd()) m_combo.FitToForm();
}
