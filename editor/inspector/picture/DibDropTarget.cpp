#include "editor/inspector/picture/DibDropTarget.h"

#include "editor/inspector/picture/DibView.h"

namespace {

// Null for a picture view whose tree has gone.
BaseTree* TreeBehind(CWnd& view) {
    const auto* picture = dynamic_cast<DibView*>(&view);
    return picture ? picture->GetOwnerTree() : dynamic_cast<BaseTree*>(&view);
}

}  // namespace

bool CDibDropTarget::EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) {
    if (m_targetMode == DropTargetMode::Tree) return CTreeDropTarget::EvaluateDropAt(view, point, data);
    BaseTree* tree = TreeBehind(view);
    return tree && EvaluateDrop(*tree, tree->GetSelectedItem(), data, /*silent=*/true);
}

CRect CDibDropTarget::GetFeedbackRect(CWnd& view, CPoint point) {
    return m_targetMode == DropTargetMode::Tree ? CTreeDropTarget::GetFeedbackRect(view, point) : CRect();
}

void CDibDropTarget::OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) {
    if (BaseTree* tree = TreeBehind(view)) CTreeDropTarget::OnDropCopy(*tree, data, blockHeld);
}

void CDibDropTarget::OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) {
    if (BaseTree* tree = TreeBehind(view)) CTreeDropTarget::OnDropMove(*tree, data, blockHeld);
}
