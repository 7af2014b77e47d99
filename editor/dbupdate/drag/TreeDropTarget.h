// The drop target of a tree of database objects.
#pragma once

#include "editor/foundation/drop/BaseDropTarget.h"

enum class DropTargetMode { Tree, PictureView };

class CTreeDropTarget : public CBaseDropTarget {
public:
    // For a picture view it accepts only bitmaps, image instances and files.
    explicit CTreeDropTarget(DropTargetMode mode = DropTargetMode::Tree) : m_targetMode(mode) {}

    // Pastes the clipboard on the item, or with none on empty space, and explains a refusal.
    void Paste(BaseTree& tree, HTREEITEM item);

protected:
    struct Target {
        ODBBaseClassPtr object;
        DropKind kind;
    };

    // Whether the data may go onto the item, or with none onto empty space. If so, PerformDrop can follow.
    bool EvaluateDrop(BaseTree& tree, HTREEITEM item, const COleDataObject& data, bool silent);
    // The steps of it in which trees differ. Null is a refusal, which has been explained unless `silent`.
    virtual ODBBaseClassPtr GetObjectOfEmptySpace(BaseTree& tree, bool silent);
    virtual Target ChooseTarget(BaseTree& tree, const ODBBaseClassPtr& object);

    // The object that is selected in the companion of a tree on the right of a window.
    static ODBBaseClassPtr GetSelectedObject(BaseTree& tree);

    // For all of these the view is a BaseTree.
    bool EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) override;
    CRect GetFeedbackRect(CWnd& view, CPoint point) override;
    void OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) override;
    void OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) override;

    const DropTargetMode m_targetMode;

private:
    bool AcceptsSource(const COleDataObject& data, const PayloadContent* payload, bool silent) override;
    ODBBaseClassPtr GetObjectOfItem(BaseTree& tree, HTREEITEM item, bool silent);
    bool AcceptsOnEmptySpace(BaseTree& tree, const ODBBaseClassPtr& object, bool silent) const;
};
