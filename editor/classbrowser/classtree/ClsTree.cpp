// Filling the tree, and telling the tabs what is selected in it.
#include "editor/classbrowser/ClsTree.h"

#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/classtree/ExpandedPathBuffer.h"
#include "editor/classbrowser/panes/ClassPane.h"
#include "editor/classbrowser/panes/FamilySelector.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/classlib/app/Document.h"
#include "platform/database/Database.h"
#include "platform/methodeditor/MethodEditor.h"

IMPLEMENT_DYNCREATE(CClsTree, BaseTree)

BEGIN_MESSAGE_MAP(CClsTree, BaseTree)
    ON_WM_CREATE()
    ON_WM_DROPFILES()
    ON_MESSAGE(kMethodSavedMessage, OnMethodSaved)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRightClick)
    ON_COMMAND(ID_OPEN_ITEM, OnOpen)
    ON_COMMAND(ID_FILE_OPEN, OnOpen)
    ON_COMMAND(ID_OPEN_METHOD, OnOpen)
    ON_COMMAND(ID_POPUP_NEW_CLASS, OnNewClass)
    ON_COMMAND(ID_DUPLICATE_CLASS, OnDuplicateClass)
    ON_COMMAND(ID_TEAR_OFF, OnTearOff)
    ON_COMMAND_RANGE(ID_BUILD_CLASS, ID_BUILD_CLASS, OnChangeBuildState)
    ON_COMMAND_RANGE(ID_UNBUILD_CLASS, ID_UNBUILD_CLASS, OnChangeBuildState)
    ON_COMMAND(ID_COMPILE_CLASS, OnCompile)
    ON_COMMAND(ID_POPUP_NEW_METHOD, OnNewMethod)
    ON_COMMAND(ID_DUPLICATE_METHOD, OnDuplicateMethod)
    ON_COMMAND(ID_EXECUTE_METHOD, OnExecuteMethod)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_DELETE_ITEM, OnDelete)
    ON_COMMAND(ID_EXPAND_ALL, OnExpandAll)
    ON_COMMAND(ID_COLLAPSE_ALL, OnCollapseAll)
    ON_UPDATE_COMMAND_UI(ID_OPEN_ITEM, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_OPEN_METHOD, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_POPUP_NEW_CLASS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DUPLICATE_CLASS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_TEAR_OFF, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_BUILD_CLASS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_UNBUILD_CLASS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_COMPILE_CLASS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_POPUP_NEW_METHOD, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DUPLICATE_METHOD, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_EXECUTE_METHOD, OnUpdateCommand)
END_MESSAGE_MAP()

namespace {

// Null when there is nothing to fetch.
DbJob JobFor(const ODBBaseClassPtr& root, FetchMode mode) {
    if (root == LocalWidgetsMarker) return FetchLocalWidgetsJob;
    const bool listsClasses = mode == FetchMode::FlatClasses || mode == FetchMode::ClassHierarchy;
    if (root.Kind() == ObjectKind::Family) return listsClasses ? FetchClassesJob : nullptr;
    if (root.Kind() != ObjectKind::Class) return nullptr;
    if (listsClasses || mode == FetchMode::Superclasses) return FetchClassesJob;
    return mode == FetchMode::OwnMethods || mode == FetchMode::AllMethods ? FetchMethodsJob : nullptr;
}

}  // namespace

int CClsTree::OnCreate(CREATESTRUCT* cs) {
    if (BaseTree::OnCreate(cs) == -1) return -1;
    if (!m_dropTarget.Register(this)) AppMessageBox(IDS_REGISTER_DROP_TARGET_FAILED);
    DragAcceptFiles();
    return 0;
}

void CClsTree::OnDeleteItem(NMHDR* header, LRESULT* result) {
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemOld.hItem;
    if (item == m_lastSelectedItem) m_lastSelectedItem = nullptr;
    if (m_fetchedItems.erase(item) == 0 && GetTreeCtrl().GetItemText(item) == LazyPlaceholderText) {
        TakePathBuffer(item).reset();
    }
    BaseTree::OnDeleteItem(header, result);
}

void CClsTree::OnUpdate(CView* /*sender*/, LPARAM hint, CObject* object) {
    if (const ODBBaseClassPtr root = ObjectOfUpdate(object); root != GetRootObject()) WatchRootObject(root);
    CreateImageLists();
    const bool hasRoot = GetRootObject() || GetRootObject() == LocalWidgetsMarker;
    if (hasRoot && TreeModeOfHint(hint) == GetTreeMode()) {
        Refill(/*keepSelection=*/false);
    } else {
        ClearTree();
    }
}

void CClsTree::Refill(bool keepSelection) {
    // Deleting the items may report a change of selection, which empties the caret text.
    const HTREEITEM caret = GetSelectedItem();
    const CString caretText = keepSelection && caret ? GetTreeCtrl().GetItemText(caret) : GetCaretText();
    ClearTree();
    SetCaretText(caretText);

    const VAROClsW* frame = ClassBrowserOf(*this);
    const CClsPaneV* pane = frame ? frame->GetClassPane() : nullptr;
    if (CCFComboV* selector = pane ? pane->GetSelector() : nullptr) {
        selector->SelectFamily(GetRootObject() == LocalWidgetsMarker ? GetRootObject() : ODBBaseClassPtr(GetFamily()));
    }
    FillTree(GetRootObject(), GetFetchMode(), TVI_ROOT, nullptr, ThreadLevel::Immediate);
}

void CClsTree::FillTree(ODBBaseClassPtr root, FetchMode mode, HTREEITEM parent, HTREEITEM continuation,
                        ThreadLevel level) {
    if (mode == FetchMode::Again) {
        mode = GetFetchMode();
    } else if (IsClassPane() && root != GetRootObject()) {
        WatchRootObject(root);
    } else {
        SetRootObject(root);
    }
    const DbJob job = JobFor(GetRootObject(), mode);
    if (!job) return;

    CreateImageLists();
    auto request = NewFetchRequest(this, ClassBrowserQueue, GetRootObject());
    request->ParentItem = parent;
    request->Mode = mode;
    request->StartIndex = continuation ? CountSiblings(continuation) : 0;
    request->VisibleCount = static_cast<int>(GetTreeCtrl().GetVisibleCount());
    request->Continuation = continuation;
    request->ReselectText = GetCaretText();
    SubmitFetchJob(job, std::move(request), level);
}

CView* CClsTree::GetCompanionView() {
    const VAROClsW* frame = ClassBrowserOf(*this);
    if (!frame) return nullptr;
    if (IsClassPane()) return frame->GetTabView();
    return IsMethodsPane() || GetTreeMode() == TreeMode::Superclasses ? frame->GetClassTree() : nullptr;
}

TabView* CClsTree::GetDependentTabs() {
    return dynamic_cast<TabView*>(GetCompanionView());
}

ODBBaseClassPtr CClsTree::GetClassPaneSelection() const {
    const VAROClsW* frame = ClassBrowserOf(*this);
    return frame ? frame->GetSelectedClass() : nullptr;
}

SmartRef<FamilyData> CClsTree::GetFamily() const {
    const auto cls = GetRootObject().As<ClassData>();
    return cls ? cls->GetFam() : GetRootObject().As<FamilyData>();
}

bool CClsTree::IsSelectedClassBuilt() const {
    return IsClassBuilt(GetSelectedObject());
}

bool CClsTree::IsInheritedMethod(HTREEITEM item) const {
    return GetItemObject(item).Kind() == ObjectKind::Method &&
           (GetStateImageOfItem(GetTreeCtrl(), item) & StateImage::Inherited);
}

void CClsTree::OnItemSelected(HTREEITEM item, ItemData data) {
    const ModuleStateGuard moduleState;
    const bool changed = item != std::exchange(m_lastSelectedItem, item);
    TabView* tabs = GetDependentTabs();
    if (!tabs) return;

    if (item) {
        m_tabsShowSelection = true;
        if (changed && IsObjectItem(data)) tabs->RefreshCurrentPane(ObjectOf(data));
    } else if (std::exchange(m_tabsShowSelection, false)) {
        tabs->ForgetShownObjects();
        if (CDocument* document = GetDocument()) document->UpdateAllViews(this, kHintRefreshClasses, nullptr);
        WaitForDbThread();
    }
}

bool CClsTree::RefreshCompanionTab(UINT tabId) {
    TabView* tabs = GetDependentTabs();
    const ODBBaseClassPtr cls = GetSelectedObject();
    if (!tabs || tabs->GetCurrentTabId() != tabId || !cls) return false;
    tabs->ForgetShownObjects();
    tabs->RefreshCurrentPane(cls);
    return true;
}

LRESULT CClsTree::OnMethodSaved(WPARAM, LPARAM) {
    auto* tabs = dynamic_cast<TabView*>(GetParent());
    if (tabs && tabs->GetCurrentTabId() == IDS_TAB_METHODS) {
        tabs->ForgetPaneClass(IDS_TAB_METHODS);
        tabs->RefreshCurrentPane(GetClassPaneSelection());
    }
    return 0;
}
