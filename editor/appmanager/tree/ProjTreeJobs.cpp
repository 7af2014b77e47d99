#include "editor/appmanager/tree/ProjTreeJobs.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "platform/database/Database.h"
#include "platform/playercore/store/StoredApplication.h"

namespace {

// The first item of a continued list takes the place of "More...".
RefreshNode* MakeTopLevelNode(FetchRequest& request, NodeAction insert, NodeAction replace) {
    const HTREEITEM reused = std::exchange(request.Continuation, nullptr);
    return reused ? request.MakeNode(reused, replace) : request.MakeNode(TVI_ROOT, insert);
}

void PostApplication(FetchRequest& request, const SmartRef<DataInstance>& application) {
    const SmartRef<PropertyInfo> scenes =
        application->MakePropertyInfo(schema::kScenes, schema::kLibraryFamily, schema::kSceneClass);
    RefreshNode* node = MakeTopLevelNode(request, NodeAction::InsertWatched, NodeAction::ReplaceWatched);
    node->text = application->GetName();
    node->image = ItemImage::Application;
    node->object = RetainAsItemData(application);
    node->state = RetainAsItemData(scenes);
    node->hasChildren = scenes && !scenes->IsNil();
    request.Post(node);
}

void PostMore(FetchRequest& request) {
    RefreshNode* node = MakeTopLevelNode(request, NodeAction::Insert, NodeAction::Replace);
    node->text = MoreItemText;
    node->image = ItemImage::Callback;
    request.Post(node);
}

bool OwnsScene(const SmartRef<DataInstance>& application, const ODBBaseClassPtr& scene) {
    if (!application->GetPropertyInfo(schema::kScenes)) return false;
    return std::ranges::any_of(core::ScenesOf(application), [&](const auto& own) { return own == scene; });
}

void PostExpansions(const FetchRequest& request, const SmartRef<DataInstance>& ownerOfSelectedScene) {
    for (const CString& name : request.ExpandedNames) {
        if (ownerOfSelectedScene && name == ownerOfSelectedScene->GetName()) {
            RefreshNode* node = request.MakeNode(TVI_ROOT, NodeAction::ExpandToScene);
            node->text = request.SelectedObject->GetName();
            node->secondText = name;
            request.Post(node);
        } else {
            request.Post(NodeAction::ExpandByText, name);
        }
    }
}

void PostEmptyEnd(const FetchRequest& request) {
    if (request.Continuation) {
        request.Post(request.MakeNode(request.Continuation, NodeAction::Delete));
    } else {
        request.PostTextItem(LoadText(IDS_NO_APPLICATIONS), ItemImage::More);
    }
}

void ListApplications(FetchRequest& request) {
    if (IsDbStopRequested()) return PostMore(request);
    if (!request.Continuation) {
        request.DropStaleWork(ReleaseProjTreeNodeObject);
        request.Post(NodeAction::DeleteAll);
    }

    const auto applications = request.Object.As<ClassData>()->GetApplicationInstances();
    const int count = applications ? applications->Count() : 0;
    const ODBBaseClassPtr& selected = request.SelectedObject;
    const bool sceneSelected = ProjectItemKindOf(selected) == ProjectItemKind::Scene;
    int end = selected ? count : std::min(count, request.StartIndex + request.VisibleCount + 1);
    SmartRef<DataInstance> ownerOfSelectedScene;
    for (int index = request.StartIndex; index < end; ++index) {
        if (IsDbStopRequested()) return PostMore(request);
        const SmartRef<DataInstance> application = applications->At(index);
        if (!application) continue;
        PostApplication(request, application);
        if (application == selected) {
            request.Post(NodeAction::SelectByText, application->GetName());
            end = index + 1;
        } else if (sceneSelected && !ownerOfSelectedScene && OwnsScene(application, selected)) {
            ownerOfSelectedScene = application;
        }
    }

    PostExpansions(request, ownerOfSelectedScene);
    if (end < count) {
        PostMore(request);
    } else if (request.StartIndex >= count) {
        PostEmptyEnd(request);
    }
}

}  // namespace

int ProjFetchTreeNode(void* argument) {
    const FetchJobScope request(argument);
    ListApplications(*request);
    return TRUE;
}

int ProjFetchAppScenes(void* argument) {
    const FetchJobScope request(argument);
    for (const SmartRef<DataInstance>& scene : core::ScenesOf(request->Object.As<DataInstance>())) {
        RefreshNode* node = request->MakeNode(request->ParentItem, NodeAction::Insert);
        node->text = scene->GetName();
        node->image = ItemImage::Scene;
        node->object = RetainAsItemData(scene);
        request->Post(node);
    }
    if (request->Expand) request->Post(NodeAction::ExpandByText, request->Object->GetName());
    request->Post(NodeAction::SelectUnderItem, request->ReselectText);
    return TRUE;
}

void ReleaseProjTreeNodeObject(RefreshNode& node) {
    AdoptItemData(std::exchange(node.object, 0)).Release();
    AdoptItemData(std::exchange(node.state, 0)).Release();
}
