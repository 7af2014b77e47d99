#include "tests/classlib/Workbench.h"

namespace workbench {

IMPLEMENT_DYNCREATE(Document, CDocument)
IMPLEMENT_DYNCREATE(Tree, CTreeView)
IMPLEMENT_DYNCREATE(Form, CFormView)
IMPLEMENT_DYNCREATE(Frame, CFrameWnd)

// Each station of the route takes one command more than the one before it.
BEGIN_MESSAGE_MAP(Tree, CTreeView)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_FIRST, OnRange)
    ON_WM_KEYDOWN()
    ON_WM_MENUSELECT()
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(Document, CDocument)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_FIRST + 1, OnRange)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(Frame, CFrameWnd)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_FIRST + 2, OnRange)
    ON_WM_CREATE()
    ON_COMMAND(ID_ROUTED, OnRouted)
    ON_COMMAND(ID_EMPTY_UPDATE, OnRouted)
    ON_COMMAND(ID_SWITCHED, OnSwitched)
    ON_COMMAND(ID_THROW, OnThrow)
    ON_UPDATE_COMMAND_UI(ID_SWITCHED, OnUpdateSwitched)
    ON_UPDATE_COMMAND_UI(ID_EMPTY_UPDATE, OnUpdateNothing)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(App, CWinApp)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(Form, CFormView)
    ON_EN_CHANGE(IDC_NAME, OnNameChanged)
END_MESSAGE_MAP()

BOOL Tree::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    return CTreeView::PreCreateWindow(cs);
}

void Tree::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (key == VK_DELETE) {
        GetParentFrame()->DestroyWindow();
        events.push_back(m_hWnd ? "tree still has a window" : "tree's handler ends");
    } else if (!TranslateFrameAccelerator()) {
        CTreeView::OnKeyDown(key, repeats, flags);
    }
}

void Tree::OnDeleteItem(NMHDR* header, LRESULT*) {
    events.push_back("item deleted " + std::to_string(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam));
}

void Form::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_NAME, m_nameEdit);
    DDX_Text(exchange, IDC_NAME, m_name);
}

BOOL Frame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.x = cs.y = 100;
    cs.cx = 440;
    cs.cy = 320;
    return CFrameWnd::PreCreateWindow(cs);
}

int Frame::OnCreate(CREATESTRUCT* cs) {
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    if (CFrameWnd::OnCreate(cs) == -1 || !m_toolBar.Create(this) || !m_toolBar.LoadToolBar(IDR_FRAME) ||
        !m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, std::size(indicators))) {
        return -1;
    }
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    return 0;
}

BOOL Frame::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    return m_splitter.CreateStatic(this, 1, 2) &&
           m_splitter.CreateView(0, 0, RUNTIME_CLASS(Tree), CSize(150, 100), context) &&
           m_splitter.CreateView(0, 1, RUNTIME_CLASS(Form), CSize(150, 100), context);
}

void Frame::OnUpdateSwitched(CCmdUI* ui) {
    ui->Enable(switchedOn);
    ui->SetCheck(switchedOn);
    ui->SetText(switchedOn ? "On" : "Off");
}

void Workbench::SetUp() {
    switchedOn = true;
    events.clear();
    m_template = new CMultiDocTemplate(IDR_FRAME, RUNTIME_CLASS(Document), RUNTIME_CLASS(Frame), RUNTIME_CLASS(Tree));
    m_app.AddDocTemplate(m_template);
    m_app.m_pMainWnd = m_frame = Open();
    test::Activate(m_frame->m_hWnd);
    m_openingEvents = TakeEvents();
}

void Workbench::TearDown() {
    for (CDocument* document : m_template->GetDocuments()) document->OnCloseDocument();
    EXPECT_TRUE(m_template->GetDocuments().empty());
}

Frame* Workbench::Open() {
    CDocument* document = m_template->OpenDocumentFile(nullptr);
    if (!document) test::Abort("No frame opened");
    return static_cast<Frame*>(document->GetViews().front()->GetParentFrame());
}

POINT Workbench::ButtonPoint(UINT command) const {
    const CToolBar& bar = m_frame->m_toolBar;
    CRect button;
    bar.GetItemRect(bar.CommandToIndex(command), &button);
    return test::ToScreen(bar.m_hWnd, button.CenterPoint());
}

}  // namespace workbench
