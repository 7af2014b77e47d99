// How the tree gets its items: the fetches that it starts, the nodes that it applies, and the database's notifications.
#include "editor/appmanager/tree/ProjTree.h"

#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/tree/ProjTreeJobs.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/database/Database.h"
#include "platform/methodeditor/MethodEditor.h"

namespace {

SmartRef<ClassData> ApplicationClassOf(ObjectDatabase& database) {
    const DbUpdateScope block(/*callerHoldsBlock=*/false, /*noBusyCallback=*/true);
    return database.GetClassData(schema::kLibraryFamily, schema::kApplicationClass);
}

FetchRequestPtr NewApplicationsRequest(ProjTree& tree) {
    FetchRequestPtr request = NewFetchRequest(&tree, ProjTreeQueue, tree.GetRootObject());
    request->VisibleCount = static_cast<int>(tree.GetTreeCtrl().GetVisibleCount());
    return request;
}

}  // namespace

IMPLEMENT_DYNCREATE(ProjTree, BaseTree)

CProjectFrame& ProjTree::Frame() const {
    return *static_cast<CProjectFrame*>(GetParentFrame());
}

INT_PTR ProjTree::GetOwnerObject() {
    return static_cast<INT_PTR>(AsItemData(Frame().GetOpenScene()));
}

void ProjTree::Connect(const SmartRef<ObjectDatabase>& database) {
    const CWaitCursor waiting;
    OnUpdate(nullptr, 0, AsUpdateObject(ApplicationClassOf(*database)));
}

void ProjTree::OnUpdate(CView*, LPARAM, CObject* object) {
    WatchRootObject(ObjectOfUpdate(object));
    CreateImageLists();
    if (GetRootObject()) {
        FetchChildren(ThreadLevel::Immediate);
    } else {
        ClearTree();
    }
}

void ProjTree::FetchChildren(ThreadLevel level, ODBBaseClassPtr selected, std::vector<CString> expandedNames) {
    if (!GetRootObject()) return;
    FetchRequestPtr request = NewApplicationsRequest(*this);
    request->SelectedObject = std::move(selected);
    request->ExpandedNames = std::move(expandedNames);
    SubmitFetchJob(ProjFetchTreeNode, std::move(request), level);
}

void ProjTree::FetchMore(HTREEITEM moreItem) {
    if (!GetRootObject()) return;
    FetchRequestPtr request = NewApplicationsRequest(*this);
    request->Continuation = m_moreItem = moreItem;
    request->StartIndex = CountSiblings(moreItem) - 1;
    request->FetchNumber = m_continuationFetch = ++m_lastFetchNumber;
    SubmitFetchJob(ProjFetchTreeNode, std::move(request), ThreadLevel::InOrder);
}

bool ProjTree::ExpandApplication(HTREEITEM item, ThreadLevel level) {
    if (!GetPlaceholder(item)) return false;
    Frame().m_sceneToReselect.Empty();
    FetchScenes(item, level);
    return true;
}

void ProjTree::FetchScenes(HTREEITEM item, ThreadLevel level) {
    FetchRequestPtr request = NewFetchRequest(this, ProjTreeQueue, GetItemObject(item));
    request->ParentItem = item;
    request->ReselectText = Frame().m_sceneToReselect;
    // An item that loses all its children closes.
    request->Expand = GetTreeCtrl().GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED;
    DeleteScenes(item);
    request->FetchNumber = m_applications[item].sceneFetch = ++m_lastFetchNumber;
    SubmitFetchJob(ProjFetchAppScenes, std::move(request), level);
}

void ProjTree::DeleteScenes(HTREEITEM item) {
    m_applications[item].sceneFetch = 0;
    DeleteChildItems(GetTreeCtrl(), item);
}

std::vector<CString> ProjTree::CollectExpandedApplications() const {
    const CTreeCtrl& tree = GetTreeCtrl();
    std::vector<CString> names;
    for (const HTREEITEM item : ChildItems(tree, TVI_ROOT)) {
        if (tree.GetChildItem(item) && !GetPlaceholder(item)) names.push_back(tree.GetItemText(item));
    }
    return names;
}

SmartRef<DataInstance> ProjTree::GetItemApplication() const {
    const HTREEITEM selected = GetSelectedItem();
    return selected ? GetItemObject(GetTreeCtrl().GetParentItem(selected)).As<DataInstance>() : nullptr;
}

HTREEITEM ProjTree::FindChild(HTREEITEM parent, const char* text) const {
    const CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM first = parent ? tree.GetChildItem(parent) : tree.GetRootItem();
    return first && *text ? FindItemByText(tree, first, text, /*flat=*/true) : nullptr;
}

void ProjTree::SelectChild(HTREEITEM parent, const char* text) {
    if (const HTREEITEM item = FindChild(parent, text)) SelectItemByCode(item);
}

// The control does not check the handles that it is given, so no node may name an item that has been deleted.
bool ProjTree::IsWanted(const RefreshNode& node) const {
    if (node.fetchNumber == 0 || node.fetchNumber == m_continuationFetch) return true;
    const auto parent = m_applications.find(node.item);
    return parent != m_applications.end() && parent->second.sceneFetch == node.fetchNumber;
}

NodeOutcome ProjTree::Refill(RefreshNode& node) {
    if (!IsWanted(node)) {
        ReleaseProjTreeNodeObject(node);
        return NodeOutcome::Applied;
    }
    switch (node.action) {
        case NodeAction::DeleteAll:
            // The control still needs the item whose expansion it is announcing.
            if (m_expanding) return NodeOutcome::NotReady;
            GetTreeCtrl().DeleteAllItems();
            break;
        case NodeAction::Delete:
            DeleteTextItems();
            break;
        case NodeAction::ExpandByText:
            ExpandItem(FindChild(nullptr, node.text));
            break;
        case NodeAction::ExpandToScene:
            if (const HTREEITEM application = FindChild(nullptr, node.secondText)) {
                ExpandItem(application);
                SelectChild(application, node.text);
            }
            break;
        case NodeAction::SelectByText:
            SelectChild(nullptr, node.text);
            break;
        case NodeAction::SelectUnderItem:
            SelectChild(node.item, node.text);
            break;
        default:
            ApplyItemNode(node);
    }
    return NodeOutcome::Applied;
}

void ProjTree::ApplyItemNode(const RefreshNode& node) {
    const ODBBaseClassPtr scenes = AdoptItemData(node.state);
    HTREEITEM item = node.item;
    if (node.action == NodeAction::Replace || node.action == NodeAction::ReplaceWatched) {
        if (!ReplaceNodeItem(node, item)) return;
        if (node.hasChildren) InsertPlaceholder(item);
    } else {
        // A fetch that is stopped at once adds its "More..." to the list as it stands.
        if (!IsObjectItem(node.object)) DeleteTextItems();
        item = InsertNodeItem(node, node.item);
    }
    if (item && SetTreeNotify(true, scenes, *this, item)) m_applications[item].scenes = scenes;
}

// "More..." and "<No applications defined>".
void ProjTree::DeleteTextItems() {
    for (const HTREEITEM item : ChildItems(GetTreeCtrl(), TVI_ROOT)) {
        if (!IsObjectItem(SafeGetItemData(item))) GetTreeCtrl().DeleteItem(item);
    }
}

void ProjTree::StopWatchingScenes(HTREEITEM item) {
    if (const auto application = m_applications.extract(item)) {
        SetTreeNotify(false, application.mapped().scenes, *this, item);
    }
}

void ProjTree::GiveUpApplication(HTREEITEM item) {
    StopWatchingScenes(item);
    GiveUpItemObject(item);
}

void ProjTree::OnDeleteItem(NMHDR* header, LRESULT* result) {
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemOld.hItem;
    StopWatchingScenes(item);
    // The list that was to be continued is being replaced.
    if (item == m_moreItem) {
        m_moreItem = nullptr;
        m_continuationFetch = 0;
    }
    BaseTree::OnDeleteItem(header, result);
}

void ProjTree::CatchUp() {
    while (CurrentDbThread) {
        WaitForDbThread();
        if (DrainProjTreeRefreshQueue()) break;
    }
}

void ProjTree::OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) {
    // The database and the class are watched too, and have no item.
    const bool hasItem = item && item != TVI_ROOT;
    if (event == DbEvent::Disconnected) {
        OnDisconnected(object);
    } else if (event == DbEvent::InstanceAdded) {
        OnApplicationAdded(static_cast<DataInstance*>(data));
    } else if (event == DbEvent::Renamed && hasItem && object == GetItemObject(item)) {
        GetTreeCtrl().SetItemText(item, static_cast<const char*>(data));
    } else if (event == DbEvent::InstanceDeleted && hasItem) {
        if (ProjectItemKindOf(object) == ProjectItemKind::Application) GetTreeCtrl().DeleteItem(item);
    } else if (event == DbEvent::ValueChanged && m_applications.contains(item)) {
        FetchScenes(item, ThreadLevel::Immediate);
    }
}

void ProjTree::OnApplicationAdded(const ODBBaseClassPtr& application) {
    if (GetTreeCtrl().GetCount() == 1) DeleteTextItems();
    // Whoever holds the thread may not have named the application yet, so the fetch has to wait for them.
    const bool idle = CurrentDbThread && CurrentDbThread->IsIdle();
    FetchChildren(idle ? ThreadLevel::Immediate : ThreadLevel::InOrder, application);
}

void ProjTree::OnDisconnected(const ODBBaseClassPtr& object) {
    DetachRootObject();
    GetTreeCtrl().DeleteAllItems();
    if (object.Kind() == ObjectKind::Database) {
        RemoveJobsOfFrame(nullptr);
        ProjTreeQueue.PurgeAll(CurrentDbThread, ReleaseProjTreeNodeObject);
        while (!FramesNewestFirst.IsEmpty()) FramesNewestFirst.RemoveHead()->DestroyWindow();
    }
    VMethodEditorDestroy();
}

bool DrainProjTreeRefreshQueue() {
    const auto apply = [](RefreshNode& node) { return static_cast<ProjTree*>(node.control)->Refill(node); };
    return ProjTreeQueue.Drain(apply, ReleaseProjTreeNodeObject);
}
