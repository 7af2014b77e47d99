// The drop target of an instance's property tree, and of the picture view, whose drops go to that tree's caret item.
#pragma once

#include "editor/dbupdate/drag/TreeDropTarget.h"

class CDibDropTarget : public CTreeDropTarget {
public:
    using CTreeDropTarget::CTreeDropTarget;

private:
    bool EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) override;
    CRect GetFeedbackRect(CWnd& view, CPoint point) override;
    void OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) override;
    void OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) override;
};
