/*
 * Shows the instances of one database object as rows that fetch jobs supply in pages. Fill submits
 * a job, its results pass through ClassBrowserQueue as refresh nodes, and ApplyRefreshNode turns
 * them into changes of the list. A last row with a callback image stands for the next page, which
 * is fetched when the control first asks for that image. An object's row holds a reference in its
 * item data and has a notification registered beside it, and both have to be given up when the row
 * goes or changes its object.
 */
#include "editor/foundation/views/BaseList.h"

#include "editor/dbupdate/fetch/ListFetchJobs.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/DragScroll.h"

namespace {

// Only the width at creation; OnSize then keeps the column as wide as the view.
constexpr int kFirstColumnWidth = 75;

// The item under which the list watches its own object. A row is watched under its object's address: an index would
// go stale with the first deletion above it.
void* const kOwnObjectKey = reinterpret_cast<void*>(INT_PTR{kNoListIndex});

FetchRequestPtr NewListRequest(CBaseList& list, ODBBaseClassPtr object, FetchMode mode) {
    FetchRequestPtr request = NewFetchRequest(&list, ClassBrowserQueue, std::move(object));
    request->Kind = DispatchKind::List;
    request->Mode = mode;
    return request;
}

}  // namespace

IMPLEMENT_DYNCREATE(CBaseList, CListView)

BEGIN_MESSAGE_MAP(CBaseList, CListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(LVN_DELETEALLITEMS, OnDeleteAllItems)
END_MESSAGE_MAP()

void ReleaseRefreshNodeObject(RefreshNode& node) {
    // Only these two actions carry a reference. ApplyRefreshNode adopts it when the node is
    // applied; a node that is purged instead has to give it up here, or the object would never be
    // freed.
    if (node.action == NodeAction::Insert || node.action == NodeAction::Replace) AdoptItemData(node.object).Release();
}

CBaseList::~CBaseList() {
    // The notification holds a bare pointer to this list, so it must not outlast it. After
    // OnDestroy the object is already null and this does nothing.
    SetObject(nullptr);
}

BOOL CBaseList::PreCreateWindow(CREATESTRUCT& cs) {
    const BOOL accepted = CListView::PreCreateWindow(cs);
    // Report view needs a column even though its header is hidden; OnCreate inserts it.
    cs.style |= LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER;
    return accepted;
}

int CBaseList::OnCreate(CREATESTRUCT* cs) {
    if (CListView::OnCreate(cs) == -1) return -1;
    return GetListCtrl().InsertColumn(0, "", LVCFMT_LEFT, kFirstColumnWidth) == -1 ? -1 : 0;
}

void CBaseList::OnDestroy() {
    // Clear works on the list control, so it has to run while the window still exists.
    Clear();
    SetObject(nullptr);
    CListView::OnDestroy();
}

void CBaseList::OnSize(UINT type, int width, int height) {
    GetListCtrl().SetColumnWidth(0, width);
    CListView::OnSize(type, width, height);
}

void CBaseList::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    // The frame's accelerators come first; a key that one of them uses does not reach the list.
    if (!TranslateFrameAccelerator()) CListView::OnKeyDown(key, repeats, flags);
}

BOOL CBaseList::OnScroll(UINT code, UINT position, BOOL doScroll) {
    return !doScroll || ScrollView(*this, code, position, GetListCtrl().GetCountPerPage());
}

BOOL CBaseList::OnScrollBy(CSize distance, BOOL doScroll) {
    return ScrollControlBy(m_hWnd, distance, doScroll);
}

void CBaseList::CreateImageList() {
    // OnUpdate calls this each time, but the images are loaded only once.
    if (m_images.GetSafeHandle()) return;
    m_images.Create(IDB_ITEM_IMAGES, kItemImageSize, 0, kItemImageMask);
    GetListCtrl().SetImageList(&m_images, LVSIL_SMALL);
}

void CBaseList::OnUpdate(CView*, LPARAM hint, CObject* object) {
    SetObject(ObjectOfUpdate(object));
    CreateImageList();
    Clear();
    // The low word of the hint names the tree mode that the update is meant for. For another mode
    // the list takes the new object but stays empty.
    if (m_object && static_cast<TreeMode>(LOWORD(hint)) == m_listMode) Refill();
}

void CBaseList::Refill() {
    if (m_listMode != TreeMode::ObjectList) return;
    Clear();
    Fill(m_object, m_fetchMode);
}

// With FetchMode::Again, `object` is ignored and the list keeps its object and its own mode.
// Existing rows are not cleared here, because a further page is added to them; a caller that wants
// a fresh list calls Clear first.
void CBaseList::Fill(ODBBaseClassPtr object, FetchMode mode, int startIndex, ThreadLevel level) {
    if (mode == FetchMode::Again) {
        mode = m_fetchMode;
    } else {
        SetObject(std::move(object));
    }
    if (!m_object) return;
    // A class that is not built gets a single explanatory row without an object, and no fetch is
    // started.
    if (m_object.Kind() == ObjectKind::Class && !IsClassBuilt(m_object)) {
        Clear();
        AppendRow(LoadText(IDS_CLASS_NOT_BUILT), ItemImage::SceneObject, nullptr);
        return;
    }
    FetchRequestPtr request = NewListRequest(*this, m_object, mode);
    request->StartIndex = startIndex;
    // The control counts only rows that fit completely, so one is added for a row cut off at the
    // bottom: 10 full rows ask for 11.
    request->VisibleCount = GetListCtrl().GetCountPerPage() + 1;
    SubmitFetchJob(FetchInstancesJob, std::move(request), level);
}

// Also drops the rows that are still on their way.
void CBaseList::Clear() {
    // The fetches go before the queued nodes. In the opposite order, a fetch could still queue
    // rows of the old contents after the purge.
    RemoveFetchesOf(this);
    const DBThreadBlock block;
    ClassBrowserQueue.PurgeControl(this, ReleaseRefreshNodeObject);
    GetListCtrl().DeleteAllItems();
    UpdateWindow();
}

void CBaseList::OnGetDispInfo(NMHDR* header, LRESULT* result) {
    *result = 0;
    LVITEM& row = reinterpret_cast<NMLVDISPINFO*>(header)->item;
    if (!(row.mask & LVIF_IMAGE) || row.iSubItem != 0) return;

    // The control asks for an image only when it needs to show a row that was inserted with a
    // callback image, so this is the moment the last row comes into view. LVIF_DI_SETITEM makes it
    // store the answer and not ask again.
    row.iImage = ItemImage::More;
    row.mask |= LVIF_DI_SETITEM;
    // The flag is cleared as it is read, so one such row starts one fetch at most. The row's own
    // index becomes the start index of the next page.
    if (!std::exchange(m_nextPageWanted, false)) return;
    m_paged = false;
    Fill(nullptr, FetchMode::Again, row.iItem, ThreadLevel::InOrder);
}

void CBaseList::ApplyRefreshNode(RefreshNode& node) {
    // m_ready is false while the node is applied and gets its old value back on whichever path the
    // function returns.
    const win::ScopedValue applying(m_ready, false);
    CListCtrl& list = GetListCtrl();
    switch (node.action) {
        case NodeAction::Insert:
            return AppendRow(node.text, node.image, AdoptItemData(node.object));
        case NodeAction::Replace:
            return ReplaceRow(node.listIndex, node.text, node.image, AdoptItemData(node.object));
        case NodeAction::Delete:
            list.DeleteItem(node.listIndex);
            return;
        case NodeAction::DeleteAll:
            list.DeleteAllItems();
            return;
        case NodeAction::DeleteByText: {
            const LVFINDINFO wanted{LVFI_STRING, node.text, 0, {}, 0};
            if (const int index = list.FindItem(&wanted); index != kNoListIndex) list.DeleteItem(index);
            return;
        }
        case NodeAction::MarkInherited:
            // The mask limits the change to the state image, so selection and focus stay as they
            // are.
            list.SetItemState(node.listIndex, INDEXTOSTATEIMAGEMASK(StateImage::Inherited), LVIS_STATEIMAGEMASK);
            return;
        default:
            return;
    }
}

bool CBaseList::EndsWithMoreRow() const {
    const int last = GetListCtrl().GetItemCount() - 1;
    // The text alone would not do, since an instance could bear the same name; the row must also
    // have no object.
    return last >= 0 && !GetItemObject(last) && GetListCtrl().GetItemText(last, 0) == kListIndent + MoreItemText;
}

void CBaseList::AppendRow(const CString& text, int image, ODBBaseClassPtr object) {
    // A new instance is announced to the list and to the class tree, and both fetch it; or a later page will bring it.
    if (object && (FindObject(object) != kNoListIndex || EndsWithMoreRow())) return;

    CListCtrl& list = GetListCtrl();
    // This is set before the row is inserted, because the control may ask for the image as soon as
    // the row exists, and OnGetDispInfo reads the flag then.
    m_nextPageWanted = image == ItemImage::Callback;
    const int index = list.InsertItem(list.GetItemCount(), kListIndent + text, image);
    if (index == kNoListIndex) return;
    // The item data comes before the registration, which reads the object back from the row.
    list.SetItemData(index, RetainAsItemData(std::move(object)));
    RegisterItemNotify(index);
}

// A page asked for at index 50 still finds its row after three deletions above it: the last row is
// now 47, and min(50, 47) gives 47. An index that is out of range even so changes nothing.
void CBaseList::ReplaceRow(int index, const CString& text, int image, ODBBaseClassPtr object) {
    CListCtrl& list = GetListCtrl();
    // Rows above "More..." may have been deleted since its page was asked for.
    if (EndsWithMoreRow()) index = std::min(index, list.GetItemCount() - 1);
    if (index < 0 || index >= list.GetItemCount()) return;

    m_paged = true;
    // Overwriting the item data sends no LVN_DELETEITEM, so the old object's notification and
    // reference are given up here by hand. This must happen before SetItem, which would lose the
    // old value.
    SetRowNotify(false, AdoptItemData(list.GetItemData(index)));
    LVITEM row{};
    row.mask = LVIF_IMAGE | LVIF_PARAM;
    row.iItem = index;
    row.iImage = image;
    row.lParam = static_cast<LPARAM>(RetainAsItemData(std::move(object)));
    list.SetItem(&row);
    list.SetItemText(index, 0, kListIndent + text);
    RegisterItemNotify(index);
}

void CBaseList::OnDeleteItem(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The row's reference is adopted into a temporary, which keeps the object alive while its
    // notification is removed and drops the reference afterwards.
    SetRowNotify(false, AdoptItemData(static_cast<ItemData>(reinterpret_cast<NMLISTVIEW*>(header)->lParam)));
}

// Gives null for a negative index and for rows that stand for no object, such as a message or
// "More...".
ODBBaseClassPtr CBaseList::GetItemObject(int index) const {
    const ItemData data = index < 0 ? 0 : GetListCtrl().GetItemData(index);
    return IsObjectItem(data) ? ObjectOf(data) : nullptr;
}

int CBaseList::FindObject(const ODBBaseClassPtr& object) const {
    const LVFINDINFO wanted{LVFI_PARAM, nullptr, static_cast<LPARAM>(AsItemData(object)), {}, 0};
    return GetListCtrl().FindItem(&wanted);
}

void CBaseList::SetObject(ODBBaseClassPtr object) {
    // The same object again is left alone, so its notification is neither removed nor registered
    // twice.
    if (object == m_object) return;
    if (m_object) m_object->SetNotify(false, NotifyCallback, this, kOwnObjectKey);
    m_object = std::move(object);
    if (m_object) m_object->SetNotify(true, NotifyCallback, this, kOwnObjectKey);
}

bool CBaseList::SetRowNotify(bool on, const ODBBaseClassPtr& object) {
    // Switching off has to use the same callback, owner and key as switching on; the object's
    // address serves as the key in both cases.
    return object && object->SetNotify(on, NotifyCallback, this, object.Get());
}

bool CBaseList::RegisterItemNotify(int index) {
    return SetRowNotify(true, GetItemObject(index));
}

bool CBaseList::UnregisterItemNotify(int index) {
    return SetRowNotify(false, GetItemObject(index));
}

int __stdcall CBaseList::NotifyCallback(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data) {
    const ODBBaseClassPtr held = object;
    if (event == DbEvent::None || !held) return 0;

    auto* list = static_cast<CBaseList*>(owner);
    // The owner is only a stored address and may belong to a list that is gone. It is checked
    // before any member is used, and a dead owner's registration is removed.
    const bool listIsLive = IsLive(list);
    if (event == DbEvent::Disconnected || !listIsLive) held->SetNotify(false, NotifyCallback, owner, item);
    // The row is looked up at the time of the event, since its index may have changed since the
    // registration. Events of the list's own object get kNoListIndex.
    if (listIsLive) list->OnDbNotify(held, event, item == kOwnObjectKey ? kNoListIndex : list->FindObject(held), data);
    return 0;
}

void CBaseList::OnDbNotify(const ODBBaseClassPtr& object, DbEvent event, int index, void* data) {
    switch (event) {
        case DbEvent::Disconnected:
            // A disconnection empties the whole list, even when it was reported for a single row's
            // object.
            SetObject(nullptr);
            return Clear();
        case DbEvent::Renamed:
            // `data` is the new name here. The list's own object has no row, so its renaming
            // changes nothing.
            if (index != kNoListIndex && object.Kind() == ObjectKind::DataInstance) {
                GetListCtrl().SetItemText(index, 0, kListIndent + CString(static_cast<const char*>(data)));
            }
            return;
        case DbEvent::InstanceAdded:
            // `data` is the new instance here. While "More..." stands last, AppendRow would refuse
            // the row anyway, so the fetch is spared.
            if (!m_paged && !EndsWithMoreRow()) {
                SubmitFetchJob(FetchListItemJob, NewListRequest(*this, static_cast<ODBBaseClass*>(data), m_fetchMode),
                               ThreadLevel::InOrder);
            }
            return;
        case DbEvent::InstanceDeleted:
            if (index != kNoListIndex) GetListCtrl().DeleteItem(index);
            return;
        case DbEvent::InstancesChanged:
            // Clearing first also discards results still on their way, which would otherwise mix
            // with the new ones.
            Clear();
            return Fill(m_object, m_fetchMode);
        default:
            return;
    }
}
