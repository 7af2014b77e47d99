// The frame's life, and the road of database results to its panes.
#include "editor/classbrowser/ClassBrowserFrame.h"

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/ConnectionSettings.h"
#include "editor/classbrowser/details/DescriptionEditor.h"
#include "editor/classbrowser/panes/ClassPane.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/views/BaseList.h"

namespace {

constexpr int kPaneInset = 2;

// The node's secondObject carries a reference. AdoptItemData takes it over for the document, so
// the node must not be released as well afterwards.
void ApplyFamilyNode(RefreshNode& node) {
    auto* document = static_cast<VAROClsD*>(static_cast<CView*>(node.control)->GetDocument());
    document->OnFamilySelected(AdoptItemData(node.secondObject), node.text);
}

// The order of the tests matters: SelectFamily is an action and not a kind, so it is tested before
// Tree and goes to the document instead of a tree. A node that matches no test counts as applied.
NodeOutcome ApplyNode(RefreshNode& node) {
    if (node.kind == DispatchKind::List) {
        auto& list = static_cast<CBaseList&>(*node.control);
        // Nothing has been taken from the node at this point, so it still holds its objects.
        if (!list.IsReady()) return NodeOutcome::NotReady;
        list.ApplyRefreshNode(node);
    } else if (node.kind == DispatchKind::Description) {
        static_cast<CDescEdit&>(*node.control).ApplyDescriptionNode(node);
    } else if (node.action == NodeAction::SelectFamily) {
        ApplyFamilyNode(node);
    } else if (node.kind == DispatchKind::Tree) {
        ApplyClassTreeRefreshNode(node);
    }
    return NodeOutcome::Applied;
}

}  // namespace

bool DrainClassTreeRefreshQueue() {
    return ClassBrowserQueue.Drain(ApplyNode, ReleaseClassTreeNodeObject);
}

IMPLEMENT_DYNCREATE(VAROClsW, CVAROFrame)

int VAROClsW::OnCreate(CREATESTRUCT* cs) {
    // The conditional binds last: 0 needs both the base frame and the bars, and -1 makes Windows
    // give up the window.
    return CVAROFrame::OnCreate(cs) != -1 && CreateStandardBars(IDR_CLASS_BROWSER) ? 0 : -1;
}

// Both panes come first, because GetDocument finds the document through the left one. The settings
// are read before CreatePanes, which needs m_showInherited.
BOOL VAROClsW::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    const CRect client = GetClientRect();
    // A client area of 800 by 600 gives 800 / 2 - 4 = 396 by 600 - 4 = 596.
    const CSize paneSize(client.Width() / 2 - 2 * kPaneInset, client.Height() - 2 * kPaneInset);
    if (!m_splitter.CreateStatic(this, 1, 2) ||
        !m_splitter.CreateView(0, Pane::Left, RUNTIME_CLASS(CClsPaneV), paneSize, context) ||
        !m_splitter.CreateView(0, Pane::Right, RUNTIME_CLASS(TabView), paneSize, context)) {
        return FALSE;
    }
    SetActiveView(GetTabView());

    m_connectionId = GetDocument()->GetConnectionId();
    ReadLockSettings(m_connectionId);
    m_showInherited = ReadShowInherited(m_connectionId);
    return GetTabView()->CreatePanes(*context, m_showInherited);
}

void VAROClsW::OnClose() {
    LeaveFrameLists();
    // Closing goes through the document and not through the base class. Without a class pane there
    // is no document to reach, and the window stays.
    if (VAROClsD* document = GetDocument()) document->OnCloseDocument();
}

BOOL VAROClsW::DestroyWindow() {
    // Jobs go before nodes, since a job that still waits could post new nodes for this frame after
    // the purge.
    RemoveJobsOfFrame(this);
    ClassBrowserQueue.PurgeFrame(CurrentDbThread, this, ReleaseClassTreeNodeObject);
    // Done here too, because a window can be destroyed without OnClose.
    LeaveFrameLists();
    return CVAROFrame::DestroyWindow();
}

void VAROClsW::OnRefreshTick() {
    DrainClassTreeRefreshQueue();
}

void VAROClsW::RefreshAll() {
    CClsTree* tree = GetClassTree();
    if (!tree) return;
    // The tree is refilled first and its fetch awaited, so that the other views update after it.
    // As the sender, the tree is left out of the second round.
    tree->OnUpdate(nullptr, kHintRefreshClasses, AsUpdateObject(tree->GetRootObject()));
    WaitForDbThread();
    GetDocument()->UpdateAllViews(tree, kHintRefreshClasses, nullptr);
    WaitForDbThread();
}

BOOL VAROClsW::OnHelpInfo(HELPINFO* info) {
    // Only for a window is iCtrlId the id of a control; for a menu item it is a command id.
    if (info->iContextType == HELPINFO_WINDOW) EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return CVAROFrame::OnHelpInfo(info);
}

CClsPaneV* VAROClsW::GetClassPane() const {
    return GetPane<CClsPaneV>(Pane::Left);
}

CClsTree* VAROClsW::GetClassTree() const {
    const CClsPaneV* pane = GetClassPane();
    return pane ? pane->GetTree() : nullptr;
}

TabView* VAROClsW::GetTabView() const {
    return GetPane<TabView>(Pane::Right);
}

VAROClsD* VAROClsW::GetDocument() const {
    const CClsPaneV* pane = GetClassPane();
    return pane ? static_cast<VAROClsD*>(pane->GetDocument()) : nullptr;
}

ODBBaseClassPtr VAROClsW::GetRootObject() const {
    const CClsTree* tree = GetClassTree();
    return tree ? tree->GetRootObject() : nullptr;
}

ODBBaseClassPtr VAROClsW::GetSelectedClass() const {
    const CClsTree* tree = GetClassTree();
    return tree ? tree->GetSelectedObject() : nullptr;
}
