// The editor of the members of a collection value. Every change is written at once.
#pragma once

#include <vector>

#include "editor/inspector/forms/MemberComboBox.h"
#include "editor/inspector/forms/ValueForm.h"

class CFormComboBox : public MemberComboBox {
protected:
    void OnEnter() override;
};

class CFormCombo : public ValueForm {
    DECLARE_DYNCREATE(CFormCombo)

    CFormCombo();

    // The item is a collection property, or one of its members, which is then selected.
    void LoadFromItem() override;
    // Adds the typed text, or gives it to the member that was selected last.
    void EnterText();

    DECLARE_MESSAGE_MAP()

private:
    // A line of the list. Members with an empty text have none, so a line does not tell its member's position.
    struct Member {
        CString text;
        int position;  // in the collection, from 0
    };

    void FillMembers(bool readOnly);
    void SelectInitial(bool itemIsMember);
    void SelectLine(int line);
    bool IsMemberLine(int line) const;
    SmartRef<PropertyInfo> GetMemberAt(int line) const;

    template <class Write>
    bool ChangeMembers(Write write);
    void AddSetMember(const CString& text);
    void UpdateSetMember(int line, const CString& text);
    void DeleteSetMember(int line);

    void OnSelectionChange() { m_currentLine = m_combo.GetCurSel(); }
    void OnEditChange();
    void OnSize(UINT type, int width, int height);

    CFormComboBox m_combo;
    // Kept apart from the item, which goes whenever the tree fetches the members again.
    SmartRef<PropertyInfo> m_collection;
    std::vector<Member> m_members;
    int m_currentLine = CB_ERR;
    bool m_writing = false;
};
