/*
 * Lists the active project's queries on one class and runs the commands on them. FillQueries
 * remembers the class and rebuilds rows and pictures from the query manager, and each command that
 * changes queries here ends in a Refill rather than patching single rows. The query id kept in a
 * row's item data links the row to the manager, and 0 stands for no query. The manager belongs to
 * the open project and may be missing, so it is looked up at each use instead of being stored.
 */
#include "editor/classbrowser/lists/QueryList.h"

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/panes/PaneMenu.h"
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/definitions/QueryUpdates.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/shared/AppStartingCursor.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/views/DragScroll.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

constexpr int kLargeImageSize = 32;
constexpr int kInitialImageCount = 20;
constexpr int kImageListGrowth = 10;

// Null while no application is open.
CQueryManager* Queries() {
    CProject* project = GetQuildoc()->GetActiveProject();
    return project ? project->GetQueryManager() : nullptr;
}

// A command other than the two icon modes gives the plain list style.
DWORD StyleOfViewMode(UINT command) {
    if (command == ID_QUERY_LARGE_ICONS) return LVS_ICON;
    return command == ID_QUERY_SMALL_ICONS ? LVS_SMALLICON : LVS_LIST;
}

}  // namespace

IMPLEMENT_DYNCREATE(CQueryList, CListView)

BEGIN_MESSAGE_MAP(CQueryList, CListView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(LVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(LVN_BEGINRDRAG, OnBeginDrag)
    ON_MESSAGE(QueryListRefillMessage, OnRefillMessage)
    ON_COMMAND(ID_QUERY_OPEN, OnOpen)
    ON_COMMAND(ID_NEW_QUERY, NewQuery)
    ON_COMMAND(ID_QUERY_DUPLICATE, OnDuplicate)
    ON_COMMAND(ID_QUERY_IMPORT, OnImport)
    ON_COMMAND(ID_QUERY_EXPORT, OnExport)
    ON_COMMAND(ID_QUERY_COPY, CopySelection)
    ON_COMMAND(ID_EDIT_COPY, CopySelection)
    ON_COMMAND(ID_QUERY_CUT, OnCut)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_QUERY_PASTE, Paste)
    ON_COMMAND(ID_EDIT_PASTE, Paste)
    ON_COMMAND(ID_QUERY_DELETE, DeleteSelection)
    ON_COMMAND(ID_DELETE_ITEM, DeleteSelection)
    ON_COMMAND_RANGE(ID_QUERY_SMALL_ICONS, ID_QUERY_LARGE_ICONS, OnViewMode)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QUERY_OPEN, ID_QUERY_EXPORT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QUERY_DUPLICATE, ID_QUERY_CUT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_EDIT_COPY, ID_EDIT_PASTE, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ITEM, OnUpdateCommand)
END_MESSAGE_MAP()

CQueryList::CQueryList() : ListTransfer(*this, Content::Queries) {}

BOOL CQueryList::PreCreateWindow(CREATESTRUCT& cs) {
    const BOOL accepted = CListView::PreCreateWindow(cs);
    // The style is set before the window exists, so the list opens in the view mode that
    // m_viewMode holds.
    cs.style |= StyleOfViewMode(m_viewMode);
    return accepted;
}

int CQueryList::OnCreate(CREATESTRUCT* cs) {
    if (CListView::OnCreate(cs) == -1) return -1;
    RegisterDropTarget();
    return 0;
}

void CQueryList::FillQueries(ODBBaseClassPtr cls) {
    const auto listed = cls.As<ClassData>();
    if (!listed) return;
    // Remembered before the query manager is looked up, so a class chosen while no project is open
    // can still be filled by a later Refill.
    m_listClass = listed;

    CListCtrl& list = GetListCtrl();
    const bool large = m_viewMode == ID_QUERY_LARGE_ICONS;
    const int imageSize = large ? kLargeImageSize : kItemImageSize;
    list.DeleteAllItems();
    // Both slots are emptied because a change of view mode moves the pictures from one to the
    // other, and the slot left behind would keep the old list.
    list.SetImageList(nullptr, LVSIL_NORMAL);
    list.SetImageList(nullptr, LVSIL_SMALL);
    m_images.Create(imageSize, imageSize, ILC_COLOR24, kInitialImageCount, kImageListGrowth);
    list.SetImageList(&m_images, large ? LVSIL_NORMAL : LVSIL_SMALL);

    const CQueryManager* queries = Queries();
    if (!queries) return;
    std::vector<unsigned> ids;
    queries->FindQueries(listed->GetFamilyName(), listed->GetName(), ids);
    for (const unsigned id : ids) {
        // The image list copies the picture when it is added, so the bitmap can be freed at the
        // end of each pass.
        const win::UniqueBitmap picture(queries->GetQueryImage(id, imageSize));
        const int image = m_images.Add(picture.Get(), /*mask=*/nullptr);
        list.SetItemData(list.InsertItem(list.GetItemCount(), queries->GetQueryName(id).c_str(), image), id);
    }
}

// Gives the id of the first selected row. It is also 0 while no project is open, so a caller that
// gets another value may use Queries() straight away without a null check.
unsigned CQueryList::GetSelectedQuery() const {
    const int index = GetFirstSelected();
    return index == kNoListIndex || !Queries() ? 0 : static_cast<unsigned>(GetListCtrl().GetItemData(index));
}

SmartRef<ObjectDatabase> CQueryList::GetDatabase() const {
    return static_cast<const VAROClsD*>(GetDocument())->GetDatabase();
}

void CQueryList::OnUpdateCommand(CCmdUI* ui) {
    // The list may still be the active view when its scene has closed.
    if (!IsWindowEnabled() || !Queries()) return ui->Enable(FALSE);
    switch (ui->m_nID) {
        case ID_NEW_QUERY:
            return ui->Enable(m_listClass.IsLive());
        case ID_QUERY_IMPORT:
            return ui->Enable();
        case ID_QUERY_PASTE:
            // The pane's own Paste accepts Quillon objects or plain text; the general Edit command
            // below goes by the shared clipboard test instead.
            return ui->Enable(::IsClipboardFormatAvailable(QuillonObjectFormat) ||
                              ::IsClipboardFormatAvailable(CF_TEXT));
        case ID_EDIT_PASTE:
            return ui->Enable(ClipboardHasPastableData());
        default:
            // The remaining commands, such as open, copy, cut, export and delete, need a selected
            // query.
            return ui->Enable(GetSelectedQuery() != 0);
    }
}

void CQueryList::NewQuery() {
    if (!m_listClass || !Queries()) return;
    const AppStartingCursor cursor;
    // Kept in a named string, because the pointer passed to CreateQuery has to stay valid
    // throughout that call.
    const std::string connection = GetQuildoc()->GetConnectionManager()->GetConnectionName(GetQuildoc()->GetODB());
    Queries()->CreateQuery(GetDatabase(), m_listClass, connection.c_str(), m_hWnd);
    Refill();
}

void CQueryList::OnOpen() {
    const unsigned id = GetSelectedQuery();
    // The id is checked first, as a value other than 0 also shows that a query manager exists.
    if (id == 0 || !m_listClass) return;
    const AppStartingCursor cursor;
    Queries()->EditQuery(GetDatabase(), id, m_listClass, m_hWnd);
    Refill();
}

void CQueryList::OnDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    OnOpen();
}

void CQueryList::OnDuplicate() {
    DuplicateQuery(GetOwnerTree(), GetSelectedQuery(), m_listClass);
}

void CQueryList::OnImport() {
    Queries()->LoadQuery(GetDatabase());
    Refill();
}

void CQueryList::OnExport() {
    Queries()->SaveQuery(GetSelectedQuery());
}

void CQueryList::OnCut() {
    // When the author declines the deletion, DeleteSelection gives false and the cut ends as a
    // copy.
    CutSelection([this] { return DeleteSelection(); });
}

bool CQueryList::DeleteSelection() {
    // Queries() is looked up again after the question, since GetSelectedQuery vouches for an open
    // project only up to the moment before it.
    if (GetSelectedQuery() == 0 || !IsUpdateConfirmed(IDS_CONFIRM_DELETE_QUERIES) || !Queries()) return false;
    // The refill waits until the loop is over: done inside it, it would rebuild the rows and the
    // collected indexes would point at other queries.
    for (const int index : GetSelectedIndexes()) {
        Queries()->DeleteQuery(static_cast<unsigned>(GetListCtrl().GetItemData(index)));
    }
    Refill();
    return true;
}

void CQueryList::OnViewMode(UINT command) {
    m_viewMode = command;
    // The whole type mask is cleared first, so no bit of the former view style remains. The refill
    // then builds pictures of the size that suits the new mode.
    ModifyStyle(LVS_TYPEMASK, StyleOfViewMode(command));
    Refill();
}

void CQueryList::OnBeginDrag(NMHDR*, LRESULT* result) {
    *result = 0;
    const unsigned id = GetSelectedQuery();
    if (id == 0) return;
    // The drag picture has the large size in each view mode, and the bitmap stays alive until
    // DragSelection has returned.
    const win::UniqueBitmap picture(Queries()->GetQueryImage(id, kLargeImageSize));
    DragSelection(picture.Get());
}

// Lets other windows ask for a refill by message, without calling the list directly.
LRESULT CQueryList::OnRefillMessage(WPARAM, LPARAM) {
    Refill();
    return 0;
}

void CQueryList::OnContextMenu(CWnd*, CPoint screenPoint) {
    TrackPaneMenu(*this, IDR_QUERY_POPUP, screenPoint);
}

void CQueryList::OnSize(UINT type, int width, int height) {
    // In list view, the width of column 0 is the width of each item, so this makes an item as wide
    // as the pane.
    GetListCtrl().SetColumnWidth(0, width);
    CListView::OnSize(type, width, height);
}

void CQueryList::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    // Keys that the frame uses as accelerators do not reach the list control.
    if (!TranslateFrameAccelerator()) CListView::OnKeyDown(key, repeats, flags);
}

BOOL CQueryList::OnScroll(UINT code, UINT position, BOOL doScroll) {
    CRect first;
    // An empty list has no first item to measure and reports that it cannot scroll; the check for
    // an empty rectangle also keeps the division below from dividing by zero.
    if (!GetListCtrl().GetItemRect(0, &first, LVIR_BOUNDS) || first.IsRectEmpty()) return FALSE;
    // The first row's height sets the page: a client height of 300 with rows of 40 gives 7 rows.
    // Without doScroll the result only says that scrolling is possible.
    return !doScroll || ScrollView(*this, code, position, GetClientRect().Height() / first.Height());
}

BOOL CQueryList::OnScrollBy(CSize distance, BOOL doScroll) {
    return ScrollControlBy(m_hWnd, distance, doScroll);
}
