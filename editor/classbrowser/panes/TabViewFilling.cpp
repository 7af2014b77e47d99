// Which class each pane of the tabs shows, and when it has to be filled again.
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/details/DetailsView.h"
#include "editor/classbrowser/lists/ObjectList.h"
#include "editor/classbrowser/lists/QueryList.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"

namespace {

// The id must be one of the four tab ids, which run on from IDS_TAB_OBJECTS without gaps: that id
// gives 0, and the one three above it gives 3, the last slot of m_fillings.
constexpr size_t IndexOfTab(UINT tabId) {
    return tabId - IDS_TAB_OBJECTS;
}

// Collapses the open method groups, and gives their kinds.
unsigned CollapseMethodGroups(CClsTree& methods) {
    // The kinds are combined as bits. With only the class and the instance methods open, the
    // result is kClassMethod | kInstanceMethod, and the other two groups are left as they were.
    constexpr std::pair<UINT, MethodKind> kGroups[] = {
        {IDS_CLASS_METHODS, kClassMethod},
        {IDS_CLASS_COLLECTION_METHODS, kClassCollectionMethod},
        {IDS_INSTANCE_METHODS, kInstanceMethod},
        {IDS_INSTANCE_COLLECTION_METHODS, kInstanceCollectionMethod},
    };
    CTreeCtrl& tree = methods.GetTreeCtrl();
    unsigned kinds = 0;
    for (const auto& [titleId, kind] : kGroups) {
        const HTREEITEM group = FindItemByText(tree, tree.GetRootItem(), LoadText(titleId), /*flat=*/true);
        if (!group || !(tree.GetItemState(group, TVIS_EXPANDED) & TVIS_EXPANDED)) continue;
        tree.Expand(group, TVE_COLLAPSE);
        kinds |= kind;
    }
    return kinds;
}

}  // namespace

// The class is taken by value so that a null one can be replaced by the current class. With
// neither there is nothing to show, and the pane keeps its content.
void TabView::RefreshPane(UINT tabId, ODBBaseClassPtr cls) {
    if (!cls) cls = m_currentClass;
    if (!cls) return;
    // Set even when this pane needs no filling, because the other tabs fall back on it when they
    // are shown.
    m_currentClass = cls;
    const Filling wanted{cls, GetModeOfTab(tabId)};
    // The new filling is recorded before the pane is filled, so asking again for the same class
    // and mode does nothing. Going from OwnMethods to AllMethods for one class differs in mode and
    // does fill.
    if (std::exchange(m_fillings[IndexOfTab(tabId)], wanted) != wanted) FillPane(tabId, cls);
}

// The Queries and Details tabs have no mode of their own. They get the same value each time, so
// only a change of class fills them again.
FetchMode TabView::GetModeOfTab(UINT tabId) const {
    if (tabId == IDS_TAB_OBJECTS) return GetObjectsPane()->GetFetchMode();
    return tabId == IDS_TAB_METHODS ? GetMethodsPane()->GetFetchMode() : FetchMode{};
}

void TabView::FillPane(UINT tabId, const ODBBaseClassPtr& cls) {
    if (tabId == IDS_TAB_DETAILS) return FillDetails(cls, ThreadLevel::Immediate);

    // A fetch for the class before may still be running.
    if (CurrentDbThread) CurrentDbThread->StopThreadSynchronous();
    if (tabId == IDS_TAB_OBJECTS) {
        GetObjectsPane()->Fill(cls, GetModeOfTab(tabId));
    } else if (tabId == IDS_TAB_QUERIES) {
        GetQueriesPane()->FillQueries(cls);
    } else {
        GetMethodsPane()->FillTree(cls, GetModeOfTab(tabId), TVI_ROOT, nullptr, ThreadLevel::Immediate);
    }
}

void TabView::FillDetails(const ODBBaseClassPtr& cls, ThreadLevel level) {
    GetDetailsPane()->SetClass(cls);
    // The window may have closed behind the question about an edited description.
    if (!m_hWnd) return;
    GetDetailsPane()->GetSuperclassTree()->FillTree(cls, FetchMode::Superclasses, TVI_ROOT, nullptr, level);
}

// This goes past the comparison in RefreshPane, as the class is usually the same and only its
// content has changed. The fillings are therefore recorded by hand, which spares a second fetch
// when the tab is shown.
void TabView::RefreshForChange(const ODBBaseClassPtr& changed, unsigned changes) {
    // The calls below take the class by reference. A copy stays the same whatever becomes of
    // m_currentClass meanwhile.
    const ODBBaseClassPtr cls = m_currentClass;
    if (!cls) return;
    if (changes & (ClassChange::Methods | ClassChange::NewMethod)) {
        m_fillings[IndexOfTab(IDS_TAB_METHODS)].cls = cls;
        RefetchMethods(cls, changes & ClassChange::NewMethod ? changed : nullptr);
    }
    if (changes & ClassChange::Details) {
        m_fillings[IndexOfTab(IDS_TAB_DETAILS)].cls = cls;
        FillDetails(cls, ThreadLevel::InOrder);
    }
}

void TabView::RefetchMethods(const ODBBaseClassPtr& cls, const ODBBaseClassPtr& methodToEdit) {
    CClsTree& methods = *GetMethodsPane();
    // The tree's commands work on its root, which may be an earlier class while another tab is showing.
    if (methods.GetRootObject() != cls) methods.SetRootObject(cls);
    // Recorded from the pane itself, because RefreshPane will compare it with what GetModeOfTab
    // gives.
    m_fillings[IndexOfTab(IDS_TAB_METHODS)].mode = methods.GetFetchMode();

    FetchRequestPtr request = NewFetchRequest(&methods, ClassBrowserQueue, cls);
    request->Mode = FetchMode::AllMethods;
    // This call also closes the groups, so it changes the tree as well as reading it.
    request->GroupMask = CollapseMethodGroups(methods);
    request->VisibleCount = static_cast<int>(methods.GetTreeCtrl().GetVisibleCount());
    request->SelectAndEdit = methodToEdit.IsLive();
    if (methodToEdit) request->SelectName = methodToEdit->GetName();
    SubmitFetchJob(FetchMethodsJob, std::move(request), ThreadLevel::InOrder);
}

void TabView::SetPaneModes(bool showInherited) {
    GetObjectsPane()->SetFetchMode(showInherited ? FetchMode::AllInstances : FetchMode::OwnInstances);
    GetMethodsPane()->SetFetchMode(showInherited ? FetchMode::AllMethods : FetchMode::OwnMethods);
}

// The modes of both panes change first, as RefreshPane compares them with the recorded ones. The
// pane that is not showing is filled when its tab is next selected. On the Queries or Details tab
// nothing is fetched now.
void TabView::ShowInherited(bool shown) {
    SetPaneModes(shown);
    RefreshCurrentPane();
}

// Clearing the class is enough, whatever the mode, since RefreshPane never looks for a null class.
// The current class stays, so the pane can be filled with it again.
void TabView::ForgetPaneClass(UINT tabId) {
    m_fillings[IndexOfTab(tabId)].cls = nullptr;
}

void TabView::ForgetShownObject(const ODBBaseClassPtr& object) {
    for (Filling& filling : m_fillings) {
        if (filling.cls == object) filling.cls = nullptr;
    }
    // RefreshPane without a class then does nothing until it is given a new one.
    if (m_currentClass == object) m_currentClass = nullptr;
}

void TabView::ForgetShownObjects() {
    std::ranges::fill(m_fillings, Filling());
    m_currentClass = nullptr;
}

// Refers into m_fillings, so what it shows changes with the next filling, and it is null once the
// class has been forgotten.
const ODBBaseClassPtr& TabView::GetDetailsClass() const {
    return m_fillings[IndexOfTab(IDS_TAB_DETAILS)].cls;
}
