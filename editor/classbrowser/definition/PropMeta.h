// The form in an inspector's right pane in which the author changes the definition of a property.
//
// Nothing is written while the author types: CommitChanges writes the whole definition.
#pragma once

#include <array>
#include <optional>

#include "editor/classbrowser/definition/DefinitionFields.h"
#include "editor/inspector/PaneEditor.h"
#include "editor/inspector/forms/MemberComboBox.h"
#include "platform/classlib/controls/Button.h"
#include "platform/classlib/views/FormView.h"
#include "platform/database/ClassData.h"

class CPropMetaCombo : public MemberComboBox {
protected:
    void OnEnter() override;
};

// A check box or radio button whose arrow keys move through its group. A form gets only Tab by itself.
class CPropMetaButton : public CButton {
    DECLARE_MESSAGE_MAP()

private:
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
};

class CPropMeta : public CFormView, public PaneEditor {
    DECLARE_DYNCREATE(CPropMeta)

    CPropMeta();

    // The property of the left tree's caret item. Anything else empties the form.
    void LoadProperty(const ODBBaseClassPtr& object);
    const SmartRef<PropertyInfo>& GetProperty() const { return m_property; }
    // Whether it shows that property, with changes that are not yet committed.
    bool IsEditing(const ODBBaseClassPtr& property);

    // False when the author is to stay on the form. Nothing is written when `next` is the form's own property.
    bool CommitChanges(const ODBBaseClassPtr& next);
    bool CommitPending() override { return CommitChanges(nullptr); }
    // The database has reported a change of that property. If it is another's, the author chooses which to keep.
    void Refresh(const ODBBaseClassPtr& property);
    void SetBuildState(bool built);

    void OnInitialUpdate() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropMetaCombo;
    friend class CPropMetaButton;

    enum class Change { Modify, Refine, Unrefine };

    SmartRef<ClassData> GetOwningClass() const;
    bool IsInherited() const;
    bool BuildStateAllowsEdit() const;
    DefinitionFields ReadStoredDefinition() const;
    bool ReadControls();
    int ConfirmChange(Change change) const;
    bool CheckFields() const;
    bool Write(Change change);

    // Which controls show, and which are enabled
    void AttachControls();
    void ShowFields();
    void ShowSizeFields();
    void ShowValueControl(bool shown);
    void EnableDefinitionControls();
    void FocusControl(HWND control);
    void OnFlagClicked();
    void OnValueChoiceClicked();
    void OnCollectionClicked();
    void OnSize(UINT type, int width, int height);
    void OnTextChanged(UINT id);
    void OnTextLeft(UINT id);

    // The two lists of the type, which are filled when they first drop down
    void OnFamilyDropDown();
    void OnClassDropDown();
    void OnFamilyChosen();
    void OnClassChosen();

    // The members of a collection's initial value
    void FillCollectionCombo();
    void TakeTypedMember();
    void AddMember(const CString& text);
    void UpdateMember(int line, const CString& text);
    void DeleteMember(int line);
    void EditMemberLine(int line);
    void OnMemberEntered();
    void OnMemberSelected();
    void OnMemberTyped();

    SmartRef<PropertyInfo> m_property;
    // Found at the load, since the caret has moved on by the time of the commit.
    SmartRef<ClassData> m_owningClass;
    bool m_inherited = false;
    bool m_buildStateAllowsEdit = false;

    DefinitionFields m_fields;   // what the controls show
    DefinitionFields m_loaded;   // differs from that when the author has changed something
    DefinitionFields m_written;  // differs from the database when somebody else has
    bool m_committing = false;
    bool m_writing = false;

    CComboBox m_familyCombo;
    CComboBox m_classCombo;
    bool m_familyListFilled = false;
    bool m_classListFilled = false;

    CPropMetaCombo m_memberCombo;
    int m_editedLine = CB_ERR;
    std::optional<CString> m_typedMember;  // over that line, and not yet entered

    static constexpr size_t kButtonCount = 7;
    std::array<CPropMetaButton, kButtonCount> m_buttons;
};
