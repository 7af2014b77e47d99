// A simple combo box in which the members of a collection are typed, and entered with the Enter key.
#pragma once

#include "platform/classlib/controls/ComboBox.h"
#include "platform/classlib/controls/Edit.h"

class MemberComboBox : public CComboBox {
public:
    // Becomes that control of the form.
    void Attach(int id, CWnd& form);

    // The last line stands for a member that is yet to be typed.
    int AddNewItemLine();
    int GetNewItemLine() const { return GetCount() - 1; }
    // Whether the text can become a member: it is neither empty nor that line's own.
    static bool IsMemberText(const CString& text);

    // Makes the box reach to the form's right margin. From then on its list grows no further than the form's bottom.
    void FitToForm();
    void FitHeight();

protected:
    virtual void OnEnter() = 0;

private:
    // The keys go to the box's edit line, and never reach the box itself.
    class EditLine : public CEdit {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    EditLine m_editLine;
    int m_maximumHeight = 0;
};
