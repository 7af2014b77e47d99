// How the tree follows the database, and the scenes that open and close.
#include "editor/classbrowser/definition/PropMeta.h"
#include "editor/classbrowser/properties/ClassPropertyJobs.h"
#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/classbrowser/properties/PropertyTreeIds.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorFrame.h"
#include "platform/database/Database.h"

void CClsPropTree::OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) {
    const auto property = object.As<PropertyInfo>();
    CPropMeta* form = GetDefinitionForm();
    switch (event) {
        case DbEvent::Disconnected:
            if (form) form->LoadProperty(nullptr);
            Empty();
            return DetachRootObject();
        case DbEvent::Renamed:
            if (property) return RefreshPropertyItem(item, property);
            GetTreeCtrl().SetItemText(item, static_cast<const char*>(data));
            return;
        case DbEvent::PropertyChanged:
            return RefreshPropertyItem(item, property);
        case DbEvent::PropertyDeleted:
            // Edits that can never be written would keep the author on the form for good.
            if (form && form->GetProperty() == object) form->LoadProperty(nullptr);
            GetTreeCtrl().DeleteItem(item);
            return;
        case DbEvent::PropertyAdded:
            return Post(NodeAction::Refill);
        case DbEvent::FamilyInvalidated:
        case DbEvent::SuperClassesChanged:
        case DbEvent::InstancesChanged:
            return SaveRestoreSelection(/*remember=*/false, ThreadLevel::InOrder);
        case DbEvent::PropertyRefined:
        case DbEvent::PropertyUnrefined:
            return SaveRestoreSelection(/*remember=*/true, ThreadLevel::InOrder);
        case DbEvent::ClassDeleted:
            m_classDeleted = true;
            return Post(NodeAction::CloseWindow);
        case DbEvent::ValueChanged:
        case DbEvent::MemberChanged:
            return RefetchPropertyItem(item, object);
        case DbEvent::ClassBuilt:
        case DbEvent::ClassUnbuilt:
            return ShowBuildState(item, event == DbEvent::ClassBuilt);
        case DbEvent::ContentReplaced:
            if (GetSelectedObject() == object) ReloadEditor();
            return;
        case DbEvent::SceneOpened:
            return OnSceneOpened(item);
        case DbEvent::SceneClosed:
            return OnSceneClosed(item);
        default:
            return;
    }
}

void CClsPropTree::Post(NodeAction action) {
    ClsPropTreeQueue.Append(ClsPropTreeQueue.MakeNode(this, nullptr, action));
}

void CClsPropTree::RefreshPropertyItem(HTREEITEM item, const SmartRef<PropertyInfo>& property) {
    if (!property) return;
    const bool valueView = !IsClassInspector(GetOwnerMode());
    RefreshNode* node = ClsPropTreeQueue.MakeNode(this, item, NodeAction::RefreshByObject);
    FillPropertyItem(property, *node, valueView, /*instanceValues=*/false, property->GetClassName());
    if (item == GetSelectedItem()) SetCaretText(node->text);
    ClsPropTreeQueue.Append(node);
    if (CPropMeta* form = GetDefinitionForm(); form && !valueView) form->Refresh(property);
}

void CClsPropTree::RefetchPropertyItem(HTREEITEM item, const ODBBaseClassPtr& property) {
    FetchRequestPtr request = NewRequest(property, GetTreeCtrl().GetParentItem(item));
    request->Continuation = item;
    SubmitFetchJob(FetchPropertySubItemsJob, std::move(request), ThreadLevel::InOrder);
    if (item == GetSelectedItem()) ReloadEditor();
}

void CClsPropTree::ShowBuildState(HTREEITEM item, bool built) {
    SetStateImageOfItem(GetTreeCtrl(), item, built ? StateImage::Blank : StateImage::Unbuilt);
    if (CPropMeta* form = GetDefinitionForm(); form && GetSelectedProperty()) form->SetBuildState(built);
}

void CClsPropTree::OnSceneOpened(HTREEITEM group) {
    // One scene can follow another without having been reported closed.
    OnSceneClosed(group);
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM parent = tree.GetParentItem(group);
    const ODBBaseClassPtr object = GetItemObject(parent);
    tree.SetItemText(group, LoadText(IDS_DEFAULT_DISPLAY_GROUP) + NameOf(ClassBehind(object)));
    tree.SetItemImage(group, ItemImage::Folder, ItemImage::Folder);
    SubmitFetchJob(FetchDefaultDisplayPropertiesJob, NewRequest(object, group), ThreadLevel::InOrder);
    if (GetOwnerMode() == WindowMode::SceneClass) PostSceneItemGroups(ClsPropTreeQueue, this, parent);
}

void CClsPropTree::OnSceneClosed(HTREEITEM group) {
    CTreeCtrl& tree = GetTreeCtrl();
    DeleteChildItems(tree, group);
    tree.SetItemText(group, LoadText(IDS_DEFAULT_DISPLAY_NO_SCENE));
    tree.SetItemImage(group, ItemImage::Empty, ItemImage::Empty);
    if (tree.GetParentItem(group) == tree.GetRootItem()) DeleteSceneItemGroups(*this);
}
