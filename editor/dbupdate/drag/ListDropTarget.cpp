/*
 * Decides whether a drop or paste on an object or query list is possible, and starts the update.
 * Dragging and pasting share EvaluateDrop, the first silently and the second with messages. It
 * finds the class tree that belongs to the list, turns the row or the empty space into a target
 * and leaves the final decision to EndEvaluation. An accepted drop is passed to a DropAction,
 * which starts from the state gathered here.
 */
#include "editor/dbupdate/drag/ListDropTarget.h"

#include "editor/dbupdate/drag/DragIds.h"
#include "editor/dbupdate/drag/DropActions.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/classlib/views/ListView.h"

namespace {

CListView& AsList(CWnd& view) {
    // The reference cast throws std::bad_cast for any other view, so this target must be
    // registered for list views alone.
    return dynamic_cast<CListView&>(view);
}

}  // namespace

void CListDropTarget::Paste(CListView& list, int index) {
    PasteClipboard(list, [&](const COleDataObject& data) { return EvaluateDrop(list, index, data, /*silent=*/false); });
}

bool CListDropTarget::EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) {
    CListView& list = AsList(view);
    return EvaluateDrop(list, list.GetListCtrl().HitTest(point), data, /*silent=*/true);
}

CRect CListDropTarget::GetFeedbackRect(CWnd& view, CPoint point) {
    const CListCtrl& list = AsList(view).GetListCtrl();
    return GetDragRectOfItem(list, list.HitTest(point), m_kind);
}

bool CListDropTarget::AcceptsSource(const COleDataObject&, const PayloadContent* payload, bool silent) {
    // Foreign data such as text has no payload and is not judged here.
    if (!payload) return true;
    const ObjectKind kind = payload->objectKind;
    // Looks at the first item: a folder or a collection is refused even if its kind would fit.
    const bool single = !payload->items.front().IsFolder() && !payload->items.front().isCollection;
    if (m_kind == ListKind::Queries)
        return (single && kind == ObjectKind::Query) || Refuse(IDS_ONLY_QUERY_DATA, silent);
    return (single && (kind == ObjectKind::DataInstance || kind == ObjectKind::Value)) ||
           Refuse(IDS_ONLY_INSTANCE_DATA, silent);
}

bool CListDropTarget::EvaluateDrop(CListView& list, int index, const COleDataObject& data, bool silent) {
    BaseTree* const classTree = FindOwnerTree(list);
    if (!BeginEvaluation(data, silent) || !classTree) return false;
    if (!classTree->GetSelectedItem()) return Refuse(IDS_NO_CLASS_SELECTED, silent);

    // Without a row the target is the selected class, which is why a missing selection was refused
    // above.
    m_familyLevel = index == kNoListIndex;
    if (m_familyLevel) return EndEvaluation(DropKind::Class, classTree, classTree->GetSelectedObject(), silent);
    const ItemData itemData = list.GetListCtrl().GetItemData(index);
    if (m_kind == ListKind::Objects) return EndEvaluation(DropKind::Instance, classTree, ObjectOf(itemData), silent);
    // For a query the target object is again the class, so the row's number is kept separately to
    // tell which query was hit.
    m_targetItemData = static_cast<unsigned>(itemData);
    return EndEvaluation(DropKind::Query, classTree, classTree->GetSelectedObject(), silent);
}

void CListDropTarget::OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) {
    DropAction(*this, view, data, blockHeld).CopyOntoList(FindOwnerTree(view));
}

void CListDropTarget::OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) {
    DropAction(*this, view, data, blockHeld).Move();
}
