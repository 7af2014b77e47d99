// The drop target of the Class Browser's object and query lists. Empty space stands for the class that is selected in
// the class tree.
#pragma once

#include "editor/dbupdate/drag/ListDragHelper.h"
#include "editor/foundation/drop/BaseDropTarget.h"

class CListView;

class CListDropTarget : public CBaseDropTarget {
public:
    explicit CListDropTarget(ListKind kind) : m_kind(kind) {}

    // Pastes the clipboard on the item, or with kNoListIndex on empty space, and explains a refusal.
    void Paste(CListView& list, int index);

private:
    bool EvaluateDrop(CListView& list, int index, const COleDataObject& data, bool silent);

    bool EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) override;
    CRect GetFeedbackRect(CWnd& view, CPoint point) override;
    bool AcceptsSource(const COleDataObject& data, const PayloadContent* payload, bool silent) override;
    void OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) override;
    void OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) override;

    ListKind m_kind;
};
