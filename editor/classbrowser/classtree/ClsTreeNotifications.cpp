// Following the database's changes.
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/details/DetailsView.h"
#include "editor/classbrowser/lists/ObjectList.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/database/Database.h"

void CClsTree::OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) {
    switch (event) {
        case DbEvent::Disconnected:
            return OnDisconnected();
        case DbEvent::FamilyInvalidated:
            return Refill(/*keepSelection=*/false);
        case DbEvent::PropertyRefined:
        case DbEvent::PropertyUnrefined:
            return Refill(/*keepSelection=*/true);
        default:
            break;
    }
    if (TabView* tabs = GetDependentTabs()) OnClassPaneEvent(*tabs, object, event, item, data);
    if (event == DbEvent::SuperClassesChanged) {
        // The class pane's hierarchy puts the class under its superclasses, and the database tells only the class.
        if (!IsClassPane()) return Refill(/*keepSelection=*/false);
        if (GetFetchMode() == FetchMode::ClassHierarchy) return Refill(/*keepSelection=*/true);
    }
    if (HasItem(item)) OnItemEvent(object, event, item, data);
}

void CClsTree::OnClassPaneEvent(TabView& tabs, const ODBBaseClassPtr& object, DbEvent event, HTREEITEM item,
                                void* data) {
    const auto dataObject = [&] { return ODBBaseClassPtr(static_cast<ODBBaseClass*>(data)); };
    switch (event) {
        case DbEvent::ClassAdded:
            return OnClassAdded(dataObject(), item);
        case DbEvent::ClassDeleted:
            if (item != TVI_ROOT) tabs.ForgetShownObject(object);
            return;
        case DbEvent::SuperClassesChanged:
            return tabs.RefreshForChange(dataObject(), ClassChange::Methods | ClassChange::Details);
        case DbEvent::InstanceAdded:
            if (object == GetSelectedObject()) RefillObjectList(object);
            return;
        case DbEvent::ClassBuilt:
        case DbEvent::ClassUnbuilt:
            // Whichever window built it: the tabs would otherwise keep the line that says the class is not built.
            if (item == GetSelectedItem()) ShowBuildState(tabs, object);
            return;
        case DbEvent::MethodsChanged:
            return tabs.RefreshForChange(object, ClassChange::Methods);
        case DbEvent::MethodAdded:
            return tabs.RefreshForChange(dataObject(), ClassChange::NewMethod);
        case DbEvent::DescriptionChanged:
            if (CDetailsV* details = tabs.GetDetailsPane()) details->OnDescriptionChanged(object);
            return;
        default:
            return;
    }
}

void CClsTree::OnItemEvent(const ODBBaseClassPtr& object, DbEvent event, HTREEITEM item, void* data) {
    CTreeCtrl& tree = GetTreeCtrl();
    switch (event) {
        case DbEvent::Renamed:
            tree.SetItemText(item, static_cast<const char*>(data));
            if (item == GetSelectedItem()) SetCaretText(tree.GetItemText(item));
            return;
        case DbEvent::ClassDeleted:
        case DbEvent::MethodDeleted:
        case DbEvent::PropertyDeleted:
            tree.DeleteItem(item);
            return;
        case DbEvent::ClassBuilt:
            return SetStateImageOfItem(tree, item, StateImage::Blank);
        case DbEvent::ClassUnbuilt:
            return SetStateImageOfItem(tree, item, StateImage::Unbuilt);
        case DbEvent::ContentReplaced:
            if (object != GetSelectedObject()) return;
            OnItemSelected(nullptr, 0);
            return OnItemSelected(item, AsItemData(object));
        default:
            return;
    }
}

void CClsTree::OnClassAdded(const ODBBaseClassPtr& cls, HTREEITEM notifiedItem) {
    // A class that is the root is also the top item, which hears of it too.
    if (!cls || (notifiedItem == TVI_ROOT && GetRootObject().Kind() == ObjectKind::Class)) return;

    auto request = NewFetchRequest(this, ClassBrowserQueue, cls);
    if (GetTreeCtrl().GetCount() == 1 && !GetItemObject(GetTreeCtrl().GetRootItem())) {
        Refill(/*keepSelection=*/false);
        WaitForDbThread();
        return PostSelectAndEdit(*request, cls->GetName());
    }
    request->Mode = GetFetchMode();
    if (GetFetchMode() == FetchMode::ClassHierarchy) request->ParentItem = notifiedItem;
    SubmitFetchJob(FetchClassNodeJob, std::move(request), ThreadLevel::InOrder);
}

void CClsTree::ShowBuildState(TabView& tabs, const ODBBaseClassPtr& cls) {
    // Also while it is hidden, or it would come back with the line of the old state.
    tabs.ForgetPaneClass(IDS_TAB_OBJECTS);
    if (tabs.GetCurrentTabId() == IDS_TAB_OBJECTS) tabs.RefreshCurrentPane(cls);
    if (tabs.GetCurrentTabId() == IDS_TAB_DETAILS) tabs.GetDetailsPane()->SetClass(cls);
}

void CClsTree::OnDisconnected() {
    RemoveJobsOfFrame(GetParentFrame());
    ClassBrowserQueue.PurgeAll(CurrentDbThread, ReleaseClassTreeNodeObject);
    DetachRootObject();
    GetTreeCtrl().DeleteAllItems();
}

void CClsTree::RefillObjectList(const ODBBaseClassPtr& cls) {
    const TabView* tabs = GetDependentTabs();
    if (CPropList* list = tabs ? tabs->GetObjectsPane() : nullptr) list->Fill(cls, list->GetFetchMode());
}
