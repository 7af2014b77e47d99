/*
 * Moves a list's selection to the clipboard or into a drag, and takes in pastes and drops, through
 * a drag helper and a drop target made for the same list kind. Copy is a cut whose removal step
 * declines, so both build their clipboard data in CutSelection. The class holds no selection of
 * its own: it asks the list control each time.
 */
#include "editor/classbrowser/lists/ListTransfer.h"

#include "editor/dbupdate/drag/ListDragHelper.h"
#include "editor/dbupdate/drag/ListDropTarget.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/classlib/views/ListView.h"

ListTransfer::ListTransfer(CListView& list, Content content) : m_list(list) {
    RegisterQuillonObjectFormat();
    const ListKind kind = content == Content::Queries ? ListKind::Queries : ListKind::Objects;
    m_dragHelper = std::make_unique<CListDragHelper>(kind);
    m_dropTarget = std::make_unique<CListDropTarget>(kind);
}

ListTransfer::~ListTransfer() = default;

void ListTransfer::RegisterDropTarget() {
    if (!m_dropTarget->Register(&m_list)) AppMessageBox(IDS_REGISTER_DROP_TARGET_FAILED);
}

BaseTree* ListTransfer::GetOwnerTree() const {
    return FindOwnerTree(m_list);
}

int ListTransfer::GetFirstSelected() const {
    return m_list.GetListCtrl().GetNextItem(kNoListIndex, LVNI_SELECTED);
}

// Each search starts after the index found before, so the indexes come in ascending order; with
// nothing selected the result is empty.
std::vector<int> ListTransfer::GetSelectedIndexes() const {
    std::vector<int> indexes;
    for (int index = GetFirstSelected(); index != kNoListIndex;
         index = m_list.GetListCtrl().GetNextItem(index, LVNI_SELECTED)) {
        indexes.push_back(index);
    }
    return indexes;
}

void ListTransfer::CopySelection() {
    CutSelection([] { return false; });
}

void ListTransfer::CutSelection(const std::function<bool()>& remove) {
    if (GetFirstSelected() == kNoListIndex || QuillonObjectFormat == 0) return;
    CListCtrl& list = m_list.GetListCtrl();
    m_dragHelper->ReleaseClipboardPayload(QuillonObjectFormat);
    auto source = std::make_unique<COleDataSource>();
    // Text and picture are taken before remove() runs, because it may delete the objects and
    // refill the list.
    m_dragHelper->CacheTextData(*source, list);
    m_dragHelper->CacheBitmapData(*source, list, nullptr);
    if (!remove()) m_dragHelper->CachePayloadData(*source, list, QuillonObjectFormat, /*callerHoldsBlock=*/false);
    // The clipboard takes over the data source here, so the unique_ptr has to give it up and must
    // not delete it.
    source.release()->SetClipboard();
}

void ListTransfer::Paste() {
    // The focused row, while it is selected: a row that is only focused is not what the author pastes onto.
    const int current = m_list.GetListCtrl().GetNextItem(kNoListIndex, LVNI_FOCUSED | LVNI_SELECTED);
    m_dropTarget->Paste(m_list, current);
}

void ListTransfer::DragSelection(HBITMAP picture) {
    m_dragHelper->BeginDrag(GetOwnerTree(), m_list.GetListCtrl(), QuillonObjectFormat, picture);
}
