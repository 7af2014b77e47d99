// The editor of ByteSequence values: a hexadecimal dump that keeps its shape while the author types.
#pragma once

#include <utility>

#include "editor/foundation/views/BaseTree.h"
#include "editor/inspector/PaneEditor.h"
#include "platform/classlib/gdi/GdiObjects.h"
#include "platform/classlib/views/EditView.h"

class CByteSeqView : public CEditView, public PaneEditor {
    DECLARE_DYNCREATE(CByteSeqView)

    // The property is that of the tree's caret item.
    void LoadValue(SmartRef<PropertyInfo> property, bool readOnly, BaseTree* tree);
    // Writes the bytes if the text has changed. False when there was nothing to do.
    bool CommitValue();

    bool CommitPending() override;
    void ForgetItem(HTREEITEM item) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnChar(UINT character, UINT repeats, UINT flags);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnChange();

    enum class Direction { Back, Forward };

    // The start and the end.
    std::pair<int, int> GetSelection() const;
    void SetCaret(int position);
    void SkipSeparators(Direction direction);
    void LeaveSeparatorColumn(Direction direction);
    void RestoreLayout(int editStart);

    CFont m_font;
    BaseTree* m_tree = nullptr;
    HTREEITEM m_item = nullptr;
    bool m_modified = false;
    bool m_editing = false;  // a message that may change the text is being handled
    bool m_layoutDisturbed = false;
};
