// The editor of a class's description. It fetches its text when it is painted, and is read-only for a built class.
#pragma once

#include <optional>

#include "editor/classbrowser/details/DescriptionDropTarget.h"
#include "editor/classbrowser/details/DescriptionFetch.h"
#include "editor/foundation/jobs/RefreshNode.h"
#include "platform/classlib/views/EditView.h"

class CDescEdit : public CEditView {
    DECLARE_DYNCREATE(CDescEdit)

    // Offers to save the edits of another class first.
    void SetClass(ODBBaseClassPtr cls);
    const ODBBaseClassPtr& GetEditedClass() const { return m_editedClass; }
    // Fetches the text again at the next paint.
    void MarkStale();
    void ApplyDescriptionNode(RefreshNode& node);

    // The text shown is that of the edited class, and may be changed.
    bool IsWritable() const;
    // Puts the text in place of the selection, or of everything when nothing is selected, and offers to save.
    void DropText(const CString& text);

    DECLARE_MESSAGE_MAP()

private:
    struct Press {
        UINT message;
        WPARAM flags;
        LPARAM point;
    };

    int OnCreate(CREATESTRUCT* cs);
    void OnDestroy();
    void OnPaint();
    void OnSetFocus(CWnd* previous);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnChar(UINT character, UINT repeats, UINT flags);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnMenuSelect(UINT id, UINT flags, HMENU menu);
    LRESULT OnButtonDown(WPARAM flags, LPARAM point);
    LRESULT OnButtonUp(WPARAM flags, LPARAM point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnSave();
    void OnUpdateSave(CCmdUI* ui) { ui->Enable(HasUnsavedEdits()); }
    void OnUpdateDelete(CCmdUI* ui) { ui->Enable(IsWritable() && HasSelection()); }
    void OnUpdateDropCommand(CCmdUI* ui) { m_dropTarget.OnUpdateDropCommand(ui); }

    bool HasSelection() const { return !GetSelectedText().IsEmpty(); }
    bool HasUnsavedEdits() const { return IsWritable() && GetEditCtrl().GetModify(); }
    bool IsOverSelection(CPoint point) const;
    void SaveDescription(bool callerHoldsBlock);
    std::optional<Press> TakeWithheldPress();
    void PassWithheldPressOn();
    void DragSelectedText(bool rightButton);

    StaleFlag m_descriptionStale = std::make_shared<std::atomic<bool>>(false);
    ODBBaseClassPtr m_describedClass;  // whose text is shown
    ODBBaseClassPtr m_editedClass;     // whose text is to be shown
    CDescDropTarget m_dropTarget{*this};
    std::optional<Press> m_withheldPress;  // on the selection: it may become a drag
    bool m_keyWasCommand = false;
    bool m_showsNoDescription = false;  // the stand-in text for an empty description
};
