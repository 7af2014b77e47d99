// The tree's lifetime, its selection, and the pointer and keys.
#include "editor/foundation/views/BaseTree.h"

#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/views/DragScroll.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/win/Paths.h"

IMPLEMENT_DYNCREATE(BaseTree, CTreeView)

BEGIN_MESSAGE_MAP(BaseTree, CTreeView)
    ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelChanging)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINRDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, RefuseLabelEdit)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_SYSKEYDOWN, OnSysKeyDown)
    ON_WM_DESTROY()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ITEM, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_EXPAND_ALL, ID_COLLAPSE_ALL, OnUpdateEditCommand)
    ON_COMMAND_RANGE(ID_SCENE_DROP_FIRST, ID_SCENE_DROP_LAST, OnSceneDropChoice)
    ON_COMMAND_RANGE(ID_WIDGET_FIRST, ID_WIDGET_LAST, OnAssociateWidget)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WIDGET_FIRST, ID_WIDGET_LAST, OnUpdateWidgetCommand)
END_MESSAGE_MAP()

BaseTree::BaseTree() {
    RegisterQuillonObjectFormat();
}

BaseTree::~BaseTree() {
    DetachRootObject();
}

BOOL BaseTree::PreCreateWindow(CREATESTRUCT& cs) {
    const BOOL accepted = CTreeView::PreCreateWindow(cs);
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    return accepted;
}

void BaseTree::OnDestroy() {
    // Fetches know their view by its address, which the next view may get.
    RemoveFetchesOf(this);
    WaitForDbThread();
    CTreeView::OnDestroy();
}

void BaseTree::CreateImageLists() {
    if (m_itemImages.GetSafeHandle()) return;
    m_itemImages.Create(IDB_ITEM_IMAGES, kItemImageSize, 0, kItemImageMask);
    m_stateImages.Create(IDB_STATE_IMAGES, kItemImageSize, 0, kItemImageMask);
    GetTreeCtrl().SetImageList(&m_itemImages, TVSIL_NORMAL);
    GetTreeCtrl().SetImageList(&m_stateImages, TVSIL_STATE);
}

CTreeDragHelper& BaseTree::GetDragHelper() {
    if (!m_dragHelper) m_dragHelper = std::make_unique<CTreeDragHelper>();
    return *m_dragHelper;
}

bool BaseTree::SelectItemByCode(HTREEITEM item) {
    const CallScope keepAlive(*this);
    const win::ScopedValue selecting(m_programmaticSelection, true);
    return GetTreeCtrl().SelectItem(item);
}

void BaseTree::OnSelChanging(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    // The control selects items of its own accord, as when it gets the focus or the caret item is deleted.
    const bool wanted = change->action != TVC_UNKNOWN || m_rightClickSelecting || m_programmaticSelection;
    *result = change->itemNew.hItem && !wanted && GetTreeCtrl().GetCount() > 1;
}

void BaseTree::OnSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    if (!m_rightClickSelecting) OnItemSelected(item, SafeGetItemData(item));
    m_caretText = GetTreeCtrl().GetItemText(GetSelectedItem());
}

void BaseTree::StartRightClickSelection(HTREEITEM item) {
    m_rightClickSelecting = true;
    m_rightClickItem = item;
    GetTreeCtrl().SelectItem(item);
}

bool BaseTree::BeginRightClickSelect(CPoint clientPoint) {
    if (m_rightClickSelecting) return true;
    UINT where = 0;
    const HTREEITEM item = GetTreeCtrl().HitTest(clientPoint, &where);
    if (item && (where & (TVHT_ONITEMICON | TVHT_ONITEMLABEL))) StartRightClickSelection(item);
    return m_rightClickSelecting;
}

void BaseTree::EndRightClickSelect() {
    const HTREEITEM clicked = std::exchange(m_rightClickItem, nullptr);
    if (!std::exchange(m_rightClickSelecting, false)) return;
    // The database may have moved the caret meanwhile, or taken the clicked item away and the control chosen another.
    const HTREEITEM caret = GetSelectedItem();
    if (caret || clicked) OnItemSelected(caret, SafeGetItemData(caret));
}

void BaseTree::OnBeginDrag(NMHDR* header, LRESULT* result) {
    *result = 0;
    StartRightClickSelection(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem);
    if (GetSelectedItem()) {
        GetDragHelper().SetImageSource(win::ThisModule(), IDB_ITEM_IMAGES);
        GetDragHelper().BeginDrag(*this, QuillonObjectFormat);
    }
    // A move may have deleted the item; the caret that the control chose instead is reported then.
    EndRightClickSelect();
}

void BaseTree::OnLButtonDown(UINT flags, CPoint point) {
    EndRightClickSelect();
    if (!GetTreeCtrl().HitTest(point)) GetTreeCtrl().SelectItem(nullptr);
    CTreeView::OnLButtonDown(flags, point);
}

void BaseTree::OnRButtonDown(UINT flags, CPoint point) {
    EndRightClickSelect();
    CTreeView::OnRButtonDown(flags, point);
}

void BaseTree::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (!TranslateFrameAccelerator()) CTreeView::OnKeyDown(key, repeats, flags);
}

// The tree control keeps the Alt keys to itself, where other controls leave them to the system, which closes the
// window on Alt+F4 and gives the menu bar the keys on Alt alone. The frame's accelerators come first, as for other
// keys.
LRESULT BaseTree::OnSysKeyDown(WPARAM key, LPARAM flags) {
    return TranslateFrameAccelerator() ? 0 : ::DefWindowProc(m_hWnd, WM_SYSKEYDOWN, key, flags);
}

void BaseTree::TrackContextMenu(CMenu& popup, CPoint screenPoint) {
    popup.TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, FromHandle(::GetAncestor(m_hWnd, GA_ROOT)));
}

BOOL BaseTree::OnScroll(UINT code, UINT position, BOOL doScroll) {
    return !doScroll || ScrollView(*this, code, position, static_cast<int>(GetTreeCtrl().GetVisibleCount()));
}

BOOL BaseTree::OnScrollBy(CSize distance, BOOL doScroll) {
    return ScrollControlBy(m_hWnd, distance, doScroll);
}
