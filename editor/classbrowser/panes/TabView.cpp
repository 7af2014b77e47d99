// The tabs and their panes as windows.
#include "editor/classbrowser/panes/TabView.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/details/DetailsView.h"
#include "editor/classbrowser/lists/ObjectList.h"
#include "editor/classbrowser/lists/QueryList.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/inspector/OpenInspector.h"
#include "platform/database/ObjectDatabase.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Text.h"

namespace {

struct Tab {
    UINT id;
    int paneId;
};
constexpr Tab kTabs[] = {
    {IDS_TAB_OBJECTS, IDC_OBJECTS_PANE},
    {IDS_TAB_QUERIES, IDC_QUERIES_PANE},
    {IDS_TAB_METHODS, IDC_METHODS_PANE},
    {IDS_TAB_DETAILS, IDC_DETAILS_PANE},
};

constexpr int kTabFontPoints = 9;
constexpr int kPointsPerInch = 72;
constexpr int kExtraTabHeight = 2;
constexpr int kPaneInsetX = 2;
constexpr int kPaneInsetY = 3;

LOGFONT TabFontDescription() {
    LOGFONT font{};
    font.lfHeight = -::MulDiv(kTabFontPoints, ::GetDeviceCaps(win::ClientDC(nullptr), LOGPIXELSY), kPointsPerInch);
    font.lfCharSet = DEFAULT_CHARSET;
    win::CopyText(font.lfFaceName, LoadText(IDS_TAB_FONT_FACE).Str());
    return font;
}

}  // namespace

IMPLEMENT_DYNCREATE(TabView, CCtrlView)

BEGIN_MESSAGE_MAP(TabView, CCtrlView)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

TabView::TabView()
    : CCtrlView(WC_TABCONTROL, AFX_WS_DEFAULT_VIEW),
      m_database(GetQuildoc()->GetConnectionManager()->GetOdbOf(PendingConnectionId)) {
    const LOGFONT font = TabFontDescription();
    m_tabFont.CreateFontIndirect(&font);
    if (m_database) m_database->SetNotify(true, OnDatabaseNotify, this, nullptr);
}

TabView::~TabView() {
    if (m_database) m_database->SetNotify(false, OnDatabaseNotify, this, nullptr);
}

BOOL TabView::PreCreateWindow(CREATESTRUCT& cs) {
    const BOOL accepted = CCtrlView::PreCreateWindow(cs);
    cs.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN;
    return accepted;
}

void TabView::OnHandleChanged() {
    m_tabs.Borrow(m_hWnd);
    CCtrlView::OnHandleChanged();
}

bool TabView::CreatePanes(CCreateContext& context, bool showInherited) {
    InsertTabs();
    const auto create = [&](CView* pane, UINT id) {
        return pane->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, GetClientRect(), this, id, &context);
    };
    auto* methods = new CClsTree;
    methods->SetTreeMode(TreeMode::Methods);
    if (!create(methods, IDC_METHODS_PANE) || !create(new CPropList, IDC_OBJECTS_PANE) ||
        !create(new CDetailsV, IDC_DETAILS_PANE) || !create(new CQueryList, IDC_QUERIES_PANE)) {
        return false;
    }
    SetPaneModes(showInherited);
    GetDetailsPane()->SetFont(m_tabFont);
    GetQueriesPane()->EnableWindow(EditorApp().GetOpenScene().IsLive());
    if (GetQuildoc()->GetActiveProject()) CQueryManager::RegisterObjectInstanceViewer(ViewObjectInstance);
    LayOutPanes();
    ShowCurrentPane();
    return true;
}

void TabView::InsertTabs() {
    if (m_tabFont) SetFont(m_tabFont);
    for (const Tab& tab : kTabs) {
        const CString text = LoadText(tab.id);
        TCITEM item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
        item.pszText = const_cast<char*>(text.GetString());
        item.iImage = -1;
        item.lParam = tab.id;
        m_tabs.InsertItem(m_tabs.GetItemCount(), &item);
    }
    CRect first;
    Send(TCM_GETITEMRECT, 0, &first);
    SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(first.Width(), first.Height() + kExtraTabHeight));
}

CPropList* TabView::GetObjectsPane() const {
    return dynamic_cast<CPropList*>(GetDlgItem(IDC_OBJECTS_PANE));
}

CQueryList* TabView::GetQueriesPane() const {
    return dynamic_cast<CQueryList*>(GetDlgItem(IDC_QUERIES_PANE));
}

CClsTree* TabView::GetMethodsPane() const {
    return dynamic_cast<CClsTree*>(GetDlgItem(IDC_METHODS_PANE));
}

CDetailsV* TabView::GetDetailsPane() const {
    return dynamic_cast<CDetailsV*>(GetDlgItem(IDC_DETAILS_PANE));
}

UINT TabView::GetCurrentTabId() const {
    return kTabs[std::max(m_tabs.GetCurSel(), 0)].id;
}

void TabView::SelectTab(UINT tabId) {
    m_tabs.SetCurSel(tabId - IDS_TAB_OBJECTS);
    RefreshCurrentPane();
    ShowCurrentPane();
}

void TabView::OnSelChange(NMHDR*, LRESULT* result) {
    *result = 0;
    SelectTab(GetCurrentTabId());
}

void TabView::ShowCurrentPane() {
    CFrameWnd* frame = GetParentFrame();
    for (const Tab& tab : kTabs) {
        CWnd* pane = GetDlgItem(tab.paneId);
        if (!pane) continue;
        const bool shown = tab.id == GetCurrentTabId();
        // Keys and commands must not go on to a selection that the author can no longer see.
        const CView* active = frame->GetActiveView();
        if (!shown && (active == pane || pane->IsChild(active))) frame->SetActiveView(this);
        pane->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

void TabView::OnUpdate(CView* sender, LPARAM hint, CObject* object) {
    // The panes empty themselves, so each has to fill again even for the class that it showed.
    std::ranges::fill(m_fillings, Filling());
    for (const Tab& tab : kTabs) {
        if (auto* pane = dynamic_cast<CView*>(GetDlgItem(tab.paneId))) pane->OnUpdate(sender, hint, object);
    }
}

void TabView::OnSize(UINT type, int width, int height) {
    CCtrlView::OnSize(type, width, height);
    // Sizing shows or moves the control's scroll arrows without asking them to draw themselves there.
    if (const HWND arrows = ::FindWindowEx(m_hWnd, nullptr, UPDOWN_CLASS, nullptr))
        ::InvalidateRect(arrows, nullptr, TRUE);
    LayOutPanes();
}

void TabView::LayOutPanes() {
    CRect area = GetClientRect();
    m_tabs.AdjustRect(/*larger=*/FALSE, &area);
    ::InflateRect(&area, -kPaneInsetX, -kPaneInsetY);
    for (const Tab& tab : kTabs) {
        if (CWnd* pane = GetDlgItem(tab.paneId)) pane->MoveWindow(&area);
    }
}

BOOL TabView::OnEraseBkgnd(CDC* dc) {
    CRect edge(-1, 0, 0, GetClientRect().bottom);
    ClientToScreen(&edge);
    GetParent()->ScreenToClient(&edge);
    CClientDC(GetParent()).FillSolidRect(&edge, ::GetSysColor(COLOR_WINDOW));
    return CCtrlView::OnEraseBkgnd(dc);
}

void TabView::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (!TranslateFrameAccelerator()) CCtrlView::OnKeyDown(key, repeats, flags);
}

// The items give their references back while every pane is still there.
void TabView::OnDestroy() {
    if (CPropList* objects = GetObjectsPane()) objects->GetListCtrl().DeleteAllItems();
    if (CClsTree* methods = GetMethodsPane()) methods->ClearTree();
    const CDetailsV* details = GetDetailsPane();
    if (CClsTree* superclasses = details ? details->GetSuperclassTree() : nullptr) superclasses->ClearTree();
    CCtrlView::OnDestroy();
}

int __stdcall TabView::OnDatabaseNotify(ODBBaseClass*, DbEvent event, void* owner, void*, void*) {
    const ModuleStateGuard moduleState;
    const auto* tabs = static_cast<TabView*>(owner);
    CQueryList* queries = IsLive(tabs) ? tabs->GetQueriesPane() : nullptr;
    if (!queries) return 0;
    if (event == DbEvent::SceneOpened) {
        queries->EnableWindow();
        queries->Refill();
        CQueryManager::RegisterObjectInstanceViewer(ViewObjectInstance);
    } else if (event == DbEvent::SceneClosed) {
        queries->GetListCtrl().DeleteAllItems();
        queries->EnableWindow(FALSE);
        CQueryManager::RegisterObjectInstanceViewer(nullptr);
    }
    return 0;
}
