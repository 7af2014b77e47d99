/*
 * Provides a frame with two panes of the same view class, and a tree that records the calls it
 * receives. TreeTest opens the frame on top of the connected editor and works with the left pane,
 * while the right one serves as its companion.
 */
#include "tests/editorsupport/TestWindows.h"

#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/classlib/app/CmdUI.h"
#include "tests/editorsupport/TestIds.h"
#include "tests/support/Desktop.h"

IMPLEMENT_DYNCREATE(RecordingTree, BasePropTree)

HTREEITEM RecordingTree::Add(const CString& text, ItemData data, HTREEITEM parent, int image) {
    // Goes through the base's node insertion instead of straight to the tree control.
    RefreshNode node;
    node.text = text;
    node.object = data;
    node.image = image;
    const HTREEITEM item = InsertNodeItem(node, parent);
    // Opens the parents and scrolls if needed. A tree control gives no rectangle for an item that
    // is not visible, and LabelRect needs one.
    GetTreeCtrl().EnsureVisible(item);
    return item;
}

HTREEITEM RecordingTree::Add(const CString& text, const ODBBaseClassPtr& object, HTREEITEM parent) {
    return Add(text, RetainAsItemData(object), parent, GetObjectImageIndex(object, /*asValue=*/false));
}

CRect RecordingTree::LabelRect(HTREEITEM item) const {
    CRect label;
    GetTreeCtrl().GetItemRect(item, &label, /*textOnly=*/TRUE);
    return label;
}

TestFrame& TestFrame::Open(const CRuntimeClass* viewClass, WindowMode mode) {
    auto* frame = new TestFrame;
    // Set before LoadFrame, because creating the window leads to OnCreateClient, which builds both
    // panes from this class.
    frame->m_viewClass = viewClass;
    frame->m_mode = mode;
    if (!frame->LoadFrame(IDR_TEST_FRAME) || !frame->CreateStandardBars(IDR_TEST_FRAME)) test::Abort("No frame");
    // Settle and TearDown reach a frame through FramesNewestFirst, so it has to be entered there
    // to get timer ticks and to be destroyed.
    frame->JoinFrameLists();
    frame->SetActiveView(frame->GetPane<CView>(Pane::Left));
    frame->ActivateFrame(SW_SHOWNORMAL);
    frame->RecalcLayout();
    return *frame;
}

bool TestFrame::IsEnabled(UINT command) {
    CCmdUI state(command);
    state.DoUpdate(*this, /*disableIfNoHandler=*/true);
    return state.IsEnabled();
}

BOOL TestFrame::OnCreateClient(CREATESTRUCT*, CCreateContext*) {
    const CSize size(300, 300);
    // Stops at the first part that cannot be created, and the failure makes Open abort.
    return m_splitter.CreateStatic(this, 1, 2) && m_splitter.CreateView(0, Pane::Left, m_viewClass, size, nullptr) &&
           m_splitter.CreateView(0, Pane::Right, m_viewClass, size, nullptr);
}

void TestFrame::OnRefreshTick() {
    const auto apply = [](RefreshNode& node) {
        // The cast checks nothing, so a node in this queue must have a CBaseList as its control.
        static_cast<CBaseList*>(node.control)->ApplyRefreshNode(node);
        return NodeOutcome::Applied;
    };
    ClassBrowserQueue.Drain(apply, ReleaseRefreshNodeObject);
}

void TreeTest::SetUp() {
    // Comes first, because the frame needs the running services. The frame is not deleted here:
    // the inherited TearDown destroys its window.
    EditorTest::SetUp();
    m_frame = &TestFrame::Open(RUNTIME_CLASS(RecordingTree));
    m_tree = m_frame->GetPane<RecordingTree>(Pane::Left);
    m_tree->SetTreeMode(TreeMode::MainProperties);
    m_tree->CreateImageLists();
}
