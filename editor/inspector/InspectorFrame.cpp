// The inspector window's life, its panes and its palette.
#include "editor/inspector/InspectorFrame.h"

#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/dbupdate/instances/ExternalEditing.h"
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/views/TreeItems.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/PaneEditor.h"
#include "editor/inspector/forms/FormBool.h"
#include "editor/inspector/forms/FormClr.h"
#include "editor/inspector/forms/FormCnt.h"
#include "editor/inspector/forms/FormFnt.h"
#include "editor/inspector/forms/FormLst.h"
#include "editor/inspector/forms/FormTxt.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/CreateContext.h"
#include "platform/classlib/app/DocTemplate.h"
#include "platform/classlib/gdi/DC.h"
#include "platform/classlib/views/FormView.h"

namespace {

constexpr int kPaneEdge = 2;

// Chooses the value form by the item's image. Null means that no form suits it, and the right pane
// then stays as it is.
ValueForm* ShowFormFor(VAROObjW& frame, int image) {
    switch (image) {
        case ItemImage::String:
        case ItemImage::Integer:
        case ItemImage::Real:
        case ItemImage::Decimal:
            return frame.ShowInRightPane<CFormTxt>();
        case ItemImage::Picture:
        case ItemImage::Content:
            return frame.ShowInRightPane<CFormCnt>();
        case ItemImage::Boolean:
            return frame.ShowInRightPane<CFormBool>();
        case ItemImage::Colour:
            return frame.ShowInRightPane<CFormClr>();
        case ItemImage::List:
            return frame.ShowInRightPane<CFormLst>();
        case ItemImage::Font:
            return frame.ShowInRightPane<CFormFnt>();
        default:
            return nullptr;
    }
}

// A form's fields lie where its layout puts them, so the tree leaves it the width of that layout. Other views scroll
// or wrap what they show.
int RoomFor(const CView& view) {
    const auto* form = dynamic_cast<const CFormView*>(&view);
    // The width of a scroll bar is added so that a vertical one does not take its room from the
    // fields.
    return form ? form->GetTotalSize().cx + ::GetSystemMetrics(SM_CXVSCROLL) : 0;
}

NodeOutcome ApplyInstanceNode(RefreshNode& node) {
    // The cast is unchecked, so only nodes whose control is a CDiPropTree may be put in
    // DiPropTreeQueue.
    static_cast<CDiPropTree*>(node.control)->FillFromNode(node);
    return NodeOutcome::Applied;
}

NodeOutcome ApplyClassNode(RefreshNode& node) {
    // Noted before the node is handed on, so that the outcome does not depend on what applying
    // leaves in it.
    const bool closes = node.action == NodeAction::CloseWindow;
    if (node.kind == DispatchKind::Picture) {
        ApplyPictureRefreshNode(node);
    } else {
        static_cast<CClsPropTree*>(node.control)->ApplyPropTreeRefreshNode(node);
    }
    return closes ? NodeOutcome::AppliedAndClosed : NodeOutcome::Applied;
}

}  // namespace

// Drain is given two functions, one that applies a node and one that releases what a node holds
// when it is not applied.
bool DrainDiPropTreeQueue() {
    return DiPropTreeQueue.Drain(ApplyInstanceNode, ReleaseDiItemRef);
}

bool DrainClsPropTreeQueue() {
    return ClsPropTreeQueue.Drain(ApplyClassNode, ReleasePropTreeNode);
}

IMPLEMENT_DYNCREATE(VAROObjW, CVAROFrame)

BEGIN_MESSAGE_MAP(VAROObjW, CVAROFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATEAPP()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_HELPINFO()
    ON_COMMAND(ID_UPDATE_NOW, OnUpdateNow)
    ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, OnPrint)
    ON_COMMAND_RANGE(ID_PRINT_CLASS_DEFINITION, ID_PRINT_CLASS_DEFINITION, OnPrint)
    ON_COMMAND_RANGE(ID_HIDE_INHERITED, ID_SHOW_INHERITED, OnInherited)
    ON_COMMAND(ID_DUPLICATE_WINDOW, OnDuplicateWindow)
    ON_COMMAND(ID_THUMBTACK, OnThumbtack)
    ON_COMMAND(ID_ABOUT_VARO, OnAbout)
    ON_COMMAND(ID_HELP_ON_HELP, OnHelpOnHelp)
    ON_UPDATE_COMMAND_UI(ID_UPDATE_NOW, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_PRINT_CLASS_DEFINITION, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_HIDE_INHERITED, ID_SHOW_INHERITED, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DUPLICATE_WINDOW, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_THUMBTACK, OnUpdateCommand)
END_MESSAGE_MAP()

int VAROObjW::OnCreate(CREATESTRUCT* cs) {
    const auto* context = static_cast<const CCreateContext*>(cs->lpCreateParams);
    // A frame created without a CCreateContext is refused, since its template supplies the
    // resource id for the bars. Returning -1 makes the creation of the window fail.
    if (!context || CVAROFrame::OnCreate(cs) == -1) return -1;
    if (!CreateStandardBars(context->m_pNewDocTemplate->GetResourceId())) return -1;
    BringWindowToTop();
    return 0;
}

// The splitter stays hidden until SetTreeKind knows which trees it is to hold.
BOOL VAROObjW::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    // Comes from a global, so whoever opens an inspector has to set PendingConnectionId before the
    // window is created.
    m_connectionId = PendingConnectionId;
    const CRect client = GetClientRect();
    // Each pane gives up an edge on both sides: a client area 404 wide makes panes of 404 / 2 - 4
    // = 198.
    const CSize half(client.Width() / 2 - 2 * kPaneEdge, client.Height() - 2 * kPaneEdge);
    if (!m_splitter.CreateStatic(this, 1, 2, WS_CHILD)) return FALSE;
    // Both panes start with a plain BasePropTree as a placeholder. Its class differs from those
    // that SetTreeKind asks for, so ReplaceView will swap it.
    for (const int column : {Pane::Left, Pane::Right}) {
        if (!m_splitter.CreateView(0, column, RUNTIME_CLASS(BasePropTree), half, context)) return FALSE;
    }
    m_splitter.RecalcLayout();
    SetActiveView(GetMainTree());
    return TRUE;
}

BOOL VAROObjW::DestroyWindow() {
    // A text form would commit when it loses the focus, and its object may be what has just been deleted.
    ForgetEditorItem(TVI_ROOT);
    return CVAROFrame::DestroyWindow();
}

void VAROObjW::OnDestroy() {
    if (!IsClosing()) DropQueuedWork();
    CVAROFrame::OnDestroy();
}

// Nodes point to this window's trees through their control, so one left in a queue could be
// applied to a tree that is gone. The purges are given the release functions for what the nodes
// hold.
void VAROObjW::DropQueuedWork() {
    RemoveJobsOfFrame(this);
    ClsPropTreeQueue.PurgeFrame(CurrentDbThread, this, ReleasePropTreeNode);
    DiPropTreeQueue.PurgeFrame(CurrentDbThread, this, ReleaseDiItemRef);
}

void VAROObjW::OnRefreshTick() {
    DrainDiPropTreeQueue();
    DrainClsPropTreeQueue();
}

void VAROObjW::OnSetFocus(CWnd* previous) {
    // A frame that has already left the list is not put back by a late focus message, and one that
    // is closing does not become the last focused inspector.
    if (FramesNewestFirst.Contains(this)) JoinFrameLists();
    if (!IsClosing()) LastFocusedInspector = this;
    CVAROFrame::OnSetFocus(previous);
}

void VAROObjW::OnActivateApp(BOOL active, DWORD) {
    Default();
    std::unique_ptr<DbJobArgument> files = active ? CollectChangedMMFiles() : nullptr;
    // Without a database thread the unique_ptr frees the list on this return. Otherwise release()
    // hands it over to the job.
    if (!files || !CurrentDbThread) return;
    // Without a frame, so that the files are taken back even if this window closes first.
    SubmitDbJob(nullptr, ReimportMMFilesJob, files.release(), STRUCTTYPE::FileList, ThreadLevel::InOrder);
}

void VAROObjW::SetTreeKind(bool classTrees) {
    const CallScope keepAlive(*this);
    {
        // The flag covers just the two swaps: the inner braces end its scope before the new main
        // tree is made active.
        const win::ScopedValue replacing(m_replacingViews, true);
        const CRuntimeClass* treeClass = classTrees ? RUNTIME_CLASS(CClsPropTree) : RUNTIME_CLASS(CDiPropTree);
        // An editor in the right pane refers to the left tree, so it goes first.
        ReplaceView(0, Pane::Right, treeClass, TreeMode::CompanionProperties, FetchMode::AllProperties);
        // The left tree obeys m_showInherited, while the right one is given AllProperties either
        // way.
        ReplaceView(0, Pane::Left, treeClass, TreeMode::MainProperties,
                    m_showInherited ? FetchMode::AllProperties : FetchMode::OwnProperties);
    }
    SetActiveView(GetMainTree());
    m_splitter.ShowWindow(SW_SHOW);
    m_splitter.UpdateWindow();
}

bool VAROObjW::ReplaceView(int row, int column, const CRuntimeClass* viewClass, TreeMode treeMode,
                           FetchMode fetchMode) {
    CWnd* old = m_splitter.GetPane(row, column);
    // A pane that already has a view of this class is left alone, and the two modes are not
    // applied to it, so this method cannot change the mode of an existing tree. False therefore
    // does not have to mean failure.
    if (!old || old->GetRuntimeClass() == viewClass || IsClosing()) return false;

    const CallScope keepAlive(*this);
    // Has to be found out before the old view is destroyed. It is also true when no view is
    // active, so that the new one then takes over.
    const bool wasActive = !GetActiveView() || GetActiveView() == old;
    const CSize size = old->GetWindowRect().Size();
    // The view in the other pane keeps the document open meanwhile.
    CCreateContext context{.m_pNewViewClass = viewClass, .m_pCurrentDoc = GetActiveDocument()};
    old->DestroyWindow();
    // Destroying a view runs its handlers, which may close this window or put something else in
    // the pane. Creating another view is right only if the window still exists and the pane is
    // empty.
    if (!m_hWnd || m_splitter.GetPane(row, column)) return false;
    if (!m_splitter.CreateView(row, column, viewClass, size, &context)) return false;

    // The cast is unchecked, so viewClass must name a class derived from CView.
    auto* view = static_cast<CView*>(m_splitter.GetPane(row, column));
    if (auto* tree = dynamic_cast<BaseTree*>(view)) {
        tree->SetTreeMode(treeMode);
        tree->SetFetchMode(fetchMode);
        tree->CreateImageLists();
    }
    if (wasActive) SetActiveView(view);
    // Done for trees as well, for which RoomFor gives 0, so the width that an earlier form needed
    // does not linger.
    if (column == Pane::Right) m_splitter.SetLastColumnRoom(RoomFor(*view));
    m_splitter.RecalcLayout();
    view->UpdateWindow();
    return true;
}

void VAROObjW::ShowWidgetEditor(BasePropTree& tree, HTREEITEM item) {
    if (ValueForm* form = ShowFormFor(*this, GetImageOfItem(tree.GetTreeCtrl(), item))) {
        // The item has to be set first, because LoadFromItem reads the value from that item's
        // label.
        form->SetItem(&tree, item);
        form->LoadFromItem();
    }
}

// True also when the right pane holds no editor. On false the caller should stop, as RefreshAll
// does, because the pending value was not committed.
bool VAROObjW::CommitEditor() {
    PaneEditor* editor = GetPane<PaneEditor>(Pane::Right);
    if (!editor) return true;
    // The write may replace the editor, or close the window.
    const CallScope keepEditor(*GetPane(Pane::Right));
    return editor->CommitPending();
}

void VAROObjW::ForgetEditorItem(HTREEITEM item) {
    if (PaneEditor* editor = GetPane<PaneEditor>(Pane::Right)) editor->ForgetItem(item);
}

ODBBaseClassPtr VAROObjW::GetShownObject() const {
    const BasePropTree* tree = GetMainTree();
    return tree ? tree->GetRootObject() : nullptr;
}

void VAROObjW::RefreshAll() {
    const CallScope keepAlive(*this);
    BasePropTree* tree = CommitEditor() ? GetMainTree() : nullptr;
    if (!tree) return;
    // Fetched after the commit, which may have changed what is shown. The local reference holds
    // the object through both updates and the waits between them.
    const ODBBaseClassPtr object = GetShownObject();
    tree->OnUpdate(nullptr, kHintRefreshProperties, AsUpdateObject(object));
    // Lets the work for the main tree finish before the other views are updated. The window may
    // close during the wait, hence the test of m_hWnd. Passing the tree as the sender makes
    // UpdateAllViews leave it out, so it is not refreshed twice.
    WaitForDbThread();
    if (m_hWnd) GetActiveDocument()->UpdateAllViews(tree, kHintRefreshProperties, AsUpdateObject(object));
    WaitForDbThread();
}

// Only the pointer is stored, so the palette has to live until another call replaces it. With
// null, RealizePalette does nothing and returns false.
CPalette* VAROObjW::SetPalette(CPalette* palette) {
    CPalette* const previous = std::exchange(m_palette, palette);
    RealizePalette(/*background=*/false);
    return previous;
}

BOOL VAROObjW::OnQueryNewPalette() {
    return RealizePalette(/*background=*/false);
}

void VAROObjW::OnPaletteChanged(CWnd* changer) {
    // Windows sends this message to the window that caused the change as well. Answering its own
    // change, or that of a child, by realizing again could go on without end.
    if (changer != this && !IsChild(changer)) RealizePalette(/*background=*/true);
}

// True when a colour has changed.
bool VAROObjW::RealizePalette(bool background) {
    if (!m_palette || !m_hWnd) return false;
    CClientDC dc(this);
    const HPALETTE previous = dc.SelectPalette(*m_palette, background);
    const UINT changed = dc.RealizePalette();
    // The former palette goes back before the device context is released, so that ours does not
    // stay selected in it.
    dc.SelectPalette(previous, /*background=*/TRUE);
    // RealizePalette returns how many entries were mapped anew. With 0, or on an error, the pixels
    // on screen still fit and nothing is redrawn; with 12, say, the window and all its children
    // are repainted.
    if (changed == 0 || changed == GDI_ERROR) return false;
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return true;
}
