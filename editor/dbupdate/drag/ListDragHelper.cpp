/*
 * Turns the selected rows of a list into drag or clipboard data: their texts, a payload that
 * describes the objects or queries, and a picture. BeginDrag hands RunDrag a callback that caches
 * all three, while the separate Cache methods serve callers that want one format. Both ways to the
 * payload meet in CacheSelection, which takes the class from the owner tree and lets m_kind choose
 * how the rows are described.
 */
#include "editor/dbupdate/drag/ListDragHelper.h"

#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "platform/classlib/controls/ListCtrl.h"
#include "platform/database/Database.h"

namespace {

std::vector<int> SelectedIndexes(const CListCtrl& list) {
    std::vector<int> indexes;
    // GetNextItem looks after the given index, so starting with kNoListIndex includes row 0, and
    // the same value ends the loop.
    for (int index = kNoListIndex; (index = list.GetNextItem(index, LVNI_SELECTED)) != kNoListIndex;) {
        indexes.push_back(index);
    }
    return indexes;
}

// Negative without a selection.
int FirstSelectedImage(const CListCtrl& list) {
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = list.GetNextItem(kNoListIndex, LVNI_SELECTED);
    // Callback stands in for a missing image as well as for a missing selection, so callers need
    // to test just one value.
    return item.iItem != kNoListIndex && list.GetItem(&item) ? item.iImage : ItemImage::Callback;
}

bool DescribeInstances(PayloadContent& content, const CListCtrl& list) {
    content.objectKind = ObjectKind::DataInstance;
    for (const int index : SelectedIndexes(list)) {
        const auto instance = ObjectOf(list.GetItemData(index)).As<DataInstance>();
        // One row without a live instance gives up the whole payload, so a drop cannot silently
        // carry fewer objects than were selected.
        if (!instance) return false;
        // The names come from the first row and stand for the whole selection.
        if (content.items.empty()) {
            content.familyName = instance->GetFamilyName();
            content.className = instance->GetClassName();
        }
        content.items.push_back({.listIndex = index, .draggedObject = instance, .targetObject = instance});
    }
    return true;
}

// A query is no database object, so the items refer to its class.
bool DescribeQueries(PayloadContent& content, const CListCtrl& list, const SmartRef<ClassData>& cls) {
    if (!cls) return false;
    content.objectKind = ObjectKind::Query;
    content.familyName = cls->GetFamilyName();
    content.className = cls->GetName();
    for (const int index : SelectedIndexes(list)) {
        // In a query list the item data is the query's number, not an object as in the object
        // list, so it must not go through ObjectOf.
        const auto id = static_cast<unsigned>(list.GetItemData(index));
        content.items.push_back({.listIndex = index, .queryId = id, .draggedObject = cls, .targetObject = cls});
    }
    return true;
}

}  // namespace

BaseTree* FindOwnerTree(const CWnd& list) {
    const VAROClsW* frame = ClassBrowserOf(list);
    return frame ? frame->GetClassTree() : nullptr;
}

CRect GetDragRectOfItem(const CListCtrl& list, int index, ListKind kind) {
    CRect rect;
    const UINT part = kind == ListKind::Objects ? LVIR_LABEL : LVIR_BOUNDS;
    return index != kNoListIndex && list.GetItemRect(index, &rect, part) ? rect : CRect();
}

// Opens no update scope of its own and therefore calls CacheSelection directly instead of
// CachePayloadData.
void CListDragHelper::BeginDrag(BaseTree* owner, CListCtrl& list, CLIPFORMAT format, HBITMAP bitmap) {
    // Without a payload the drag still carries the text and the picture.
    const auto fill = [&](COleDataSource& source) {
        CacheTextData(source, list);
        CacheSelection(source, owner, list, format);
        CacheBitmapData(source, list, bitmap);
        return true;
    };
    const auto isOnDraggedItem = [&](POINT point) {
        const int index = list.HitTest(point);
        // Off any row the rectangle is empty and contains no point, so the state is not asked for
        // with kNoListIndex.
        return GetDragRectOfItem(list, index, m_kind).PtInRect(point) && list.GetItemState(index, LVIS_SELECTED);
    };
    RunDrag({list.m_hWnd, fill, isOnDraggedItem, FirstSelectedImage(list), bitmap});
}

bool CListDragHelper::CacheTextData(COleDataSource& source, CListCtrl& list) {
    std::string texts;
    for (const int index : SelectedIndexes(list)) texts += ";" + list.GetItemText(index, 0).Str();
    // Each text is put after a semicolon and the first one is cut off: rows A and B give ";A;B"
    // and then "A;B". The test for empty must come first, since substr(1) throws on an empty
    // string.
    return !texts.empty() && CacheText(source, std::string_view(texts).substr(1));
}

bool CListDragHelper::CachePayloadData(COleDataSource& source, CListCtrl& list, CLIPFORMAT format,
                                       bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    return update && CacheSelection(source, FindOwnerTree(list), list, format);
}

bool CListDragHelper::CacheSelection(COleDataSource& source, BaseTree* owner, CListCtrl& list, CLIPFORMAT format) {
    const bool queries = m_kind == ListKind::Queries;
    PayloadContent content;
    SmartRef<ClassData> cls;
    // Without an owner tree, instances can still be described, as they name their own class.
    // Queries cannot: cls stays null and DescribeQueries returns false.
    if (owner) {
        if (owner->GetSelectedItemData() == FolderCode::None) return false;
        cls = owner->GetSelectedObject().As<ClassData>();
        // This assigns the whole content, so the companion view and the mode must be set after it.
        content = DescribeSource(list, *owner);
        content.companionView = owner;
        content.treeMode = queries ? TreeMode::QueryList : TreeMode::ObjectList;
    }
    const bool described = queries ? DescribeQueries(content, list, cls) : DescribeInstances(content, list);
    return described && CachePayload(source, format, content, /*waitImage=*/ItemImage::Instance);
}

bool CListDragHelper::CacheBitmapData(COleDataSource& source, CListCtrl& list, HBITMAP bitmap) {
    return CacheBitmap(source, bitmap, FirstSelectedImage(list));
}
