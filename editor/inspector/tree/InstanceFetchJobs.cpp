/*
 * Reads instances, their classes and collections from the database and posts what the tree should
 * show as nodes, without touching the tree itself. CDiPropTree::FillFromNode applies the nodes
 * later, so posting order matters: a group goes out before its members, which find it by its
 * title. Long runs ask between two properties whether to stop, and a run cut short ends in a
 * "More..." item. A fetch started from such an item carries it as Continuation, with StartIndex
 * telling where to go on.
 */
#include "editor/inspector/tree/InstanceFetchJobs.h"

#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

constexpr char kUnexpectedObjectText[] = "bogus GetEClass() in DBFetchInstanceProperties";

using Properties = SmartRef<KeyedCollection<PropertyInfo>>;

Properties PropertiesOf(DataInstance& instance, const FetchRequest& request, PropertyScope scope) {
    // Inherited properties are included only in the AllProperties mode.
    return instance.GetProperties(/*inherited=*/request.Mode == FetchMode::AllProperties, scope);
}

// Under ParentItem or, with a title, in that group of it.
RefreshNode* NewItemNode(const FetchRequest& request, const CString& group) {
    RefreshNode* node =
        request.MakeNode(request.ParentItem, group.IsEmpty() ? NodeAction::Insert : NodeAction::InsertUnderText);
    node->secondText = group;
    return node;
}

void PostItemText(const FetchRequest& request, const CString& text, int image = ItemImage::Empty,
                  const CString& group = {}, ItemData folderCode = FolderCode::None) {
    RefreshNode* node = NewItemNode(request, group);
    node->text = text;
    node->image = image;
    // A folder code in place of an object is how FillFromNode and OnRenamed recognize a group;
    // plain texts carry None.
    node->object = folderCode;
    request.Post(node);
}

void PostMoreItem(const FetchRequest& request, const CString& group = {}) {
    PostItemText(request, MoreItemText, ItemImage::Callback, group);
}

// Without a place, SelectByText searches from the selected item. An empty ReselectText is posted
// as well and has no effect there.
void PostReselection(const FetchRequest& request, HTREEITEM place = nullptr) {
    RefreshNode* node = request.MakeNode(place, NodeAction::SelectByText);
    node->text = request.ReselectText;
    request.Post(node);
}

// Posts a run of property items. Of a run that is continued, it skips what is shown.
struct PropertyRun {
    const FetchRequest& request;
    CString group = {};
    int skip = 0;
    // The "More..." item that the run goes on from. The first property posted takes it over and
    // clears the field, so the ones after it are inserted normally.
    HTREEITEM itemToReplace = nullptr;
    // Reads request, which therefore has to be declared before it. Runs over display properties
    // and collection members switch it off.
    bool instanceValues = request.InspectorMode == WindowMode::PendingInstance;

    static PropertyRun Continued(const FetchRequest& request, const CString& group = {}) {
        // StartIndex counts from 1: a value of 21 gives a skip of 20, and the run begins at index
        // 20. Without a continuation it is not read and the run starts at 0.
        return {request, group, request.Continuation ? request.StartIndex - 1 : 0, request.Continuation};
    }

    void Post(const SmartRef<PropertyInfo>& property) {
        RefreshNode* node = itemToReplace ? request.MakeNode(std::exchange(itemToReplace, nullptr), NodeAction::Replace)
                                          : NewItemNode(request, group);
        FillPropertyItem(property, *node, /*valueView=*/true, instanceValues, /*ownerClassName=*/nullptr);
        request.Post(node);
    }

    // False when it was stopped.
    template <class PropertyAt>
    bool PostAll(int count, PropertyAt propertyAt) {
        for (int index = skip; index < count; ++index) {
            // Asked before the property is read, so a stopped run has posted everything below
            // index and nothing of the rest.
            if (IsDbStopRequested()) return false;
            Post(propertyAt(index));
        }
        return true;
    }
    bool PostAll(const Properties& properties) {
        // A missing collection counts as completed, so it leaves no "More..." item.
        return !properties || PostAll(properties->Count(), [&](int index) { return properties->At(index); });
    }
};

// Does not ask for a stop and ignores the run's skip: the display properties are posted as a
// whole, and their group never gets a "More..." item.
void PostDisplayProperties(DataInstance& instance, const Properties& properties, PropertyRun run) {
    for (const auto& property :
         DefaultDisplayPropertiesAmong(properties, instance.GetFamilyName(), instance.GetClassName())) {
        run.Post(property);
    }
}

void PostDisplayGroup(DataInstance& instance, const Properties& properties, const FetchRequest& request) {
    const bool multimedia = instance.IsMultimedia();
    // Members need an open scene and an instance that is not multimedia. If both fail, the
    // multimedia text is the one shown.
    const bool hasMembers = !multimedia && EditorApp().GetOpenScene();
    const CString title = hasMembers
                              ? DisplayGroupTitle(instance.GetName())
                              : LoadText(multimedia ? IDS_NO_DISPLAY_FOR_MULTIMEDIA : IDS_NO_DISPLAY_WITHOUT_SCENE);
    RefreshNode* node = request.MakeNode(request.ParentItem, NodeAction::InsertDisplayGroup);
    node->text = title;
    node->image = hasMembers ? ItemImage::Folder : ItemImage::Empty;
    node->object = FolderCode::Display;
    // Object is taken by the folder code, so the database travels in state. The reference retained
    // here is given up by InsertDisplayGroup or, for a node that is dropped, by ReleaseDiItemRef.
    node->state = RetainAsItemData(instance.GetObjectDatabase());
    request.Post(node);
    if (hasMembers) PostDisplayProperties(instance, properties, {request, title});
}

CString ClassGroupTitle(DataInstance& instance) {
    return LoadText(IDS_CLASS_PROPERTIES_GROUP) + instance.GetName();
}

// False when it was stopped; it has then left its own "More..." item.
bool PostClassGroup(DataInstance& instance, const FetchRequest& request, const CString& outerGroup) {
    const Properties properties = PropertiesOf(instance, request, kClassProperty);
    if (!properties || properties->Count() == 0) {
        PostItemText(request, LoadText(IDS_NO_CLASS_PROPERTIES), ItemImage::Empty, outerGroup);
        return true;
    }
    PropertyRun run{request, ClassGroupTitle(instance)};
    // The title is both the label of the group and the key by which the members below find it, so
    // this node has to be posted first.
    PostItemText(request, run.group, ItemImage::Folder, outerGroup, FolderCode::ClassProperties);
    if (run.PostAll(properties)) return true;
    // Goes inside the class group, where FetchRemainingClassProperties can carry on without the
    // instance's own properties.
    PostMoreItem(request, run.group);
    return false;
}

// The groups come first here, and the properties go into the last of them.
bool PostSceneItemProperties(DataInstance& instance, const Properties& properties, const FetchRequest& request,
                             const CString& group) {
    // Only the first fetch creates the groups; a continued one would add them a second time.
    if (!request.Continuation) {
        PostSceneItemGroups(*request.TargetQueue, request.Control, request.ParentItem);
        PostDisplayGroup(instance, properties, request);
        PostItemText(request, group, ItemImage::Instance);
    }
    PropertyRun run = PropertyRun::Continued(request, group);
    run.itemToReplace = nullptr;  // "More..." stands beside the group
    return run.PostAll(properties);
}

// This and the next two are false when ParentItem needs a "More..." item.
bool FetchInstanceGroups(DataInstance& instance, const FetchRequest& request) {
    instance.GetAllValues();
    const Properties properties = PropertiesOf(instance, request, kInstanceProperty);
    const bool sceneItems = ShowsSceneItems(request.InspectorMode);
    const CString group = sceneItems ? LoadText(IDS_AVAILABLE_DISPLAY_PROPERTIES) : CString();
    if (sceneItems) {
        if (!PostSceneItemProperties(instance, properties, request, group)) return false;
    } else {
        // When stopped here, the display and class groups are not posted yet. They come from the
        // continued fetch that gets through the properties, so they appear once and below them.
        if (!PropertyRun::Continued(request).PostAll(properties)) return false;
        PostDisplayGroup(instance, properties, request);
    }
    // A stopped class group has its own "More..." item, so the result is still true; only the
    // expansion is left out.
    if (PostClassGroup(instance, request, group)) {
        request.Post(NodeAction::ExpandByText, sceneItems
                                                   ? GetQuildoc()->GetAppProp()->GetObjectName(request.SceneObjectId)
                                                   : instance.GetName());
    }
    return true;
}

bool FetchCollectionMembers(const SmartRef<Collection<Value>>& members, const FetchRequest& request) {
    if (!members || members->Count() == 0) {
        PostItemText(request, LoadText(IDS_NO_COLLECTION_MEMBERS));
        return true;
    }
    PropertyRun run = PropertyRun::Continued(request);
    run.instanceValues = false;
    return run.PostAll(members->Count(), [&](int index) { return members->At(index)->GetPropertyInfo(); });
}

bool FetchChildren(const FetchRequest& request) {
    if (IsDbStopRequested()) return false;
    // Comes before the collection test: an instance, or a property that refers to a valid one,
    // shows groups of properties. What is neither that nor a collection gets a single line of text
    // saying why.
    if (const auto instance = InstanceBehind(request.Object)) return FetchInstanceGroups(*instance, request);

    const auto property = request.Object.As<PropertyInfo>();
    const auto value = property ? property->GetValue() : nullptr;
    if (value && property->IsCollection()) return FetchCollectionMembers(value->GetValueCollection(), request);
    PostItemText(request, !property ? CString(kUnexpectedObjectText)
                                    : LoadText(value ? IDS_NOT_A_COLLECTION_OR_INSTANCE : IDS_NO_PROPERTY_VALUE));
    return true;
}

}  // namespace

SmartRef<DataInstance> InstanceBehind(const ODBBaseClassPtr& object) {
    const auto property = object.As<PropertyInfo>();
    if (!property) return object.As<DataInstance>();
    const auto instance = property->GetDataInstance_of_Value();
    // A property whose value is no stored instance gives null, and callers then treat it as a
    // plain value or do nothing.
    return instance && instance->ValidOID() ? instance : nullptr;
}

CString DisplayGroupTitle(const char* instanceName) {
    return LoadText(IDS_DISPLAY_PROPERTIES_GROUP) + instanceName;
}

int DBFetchInstanceProperties(void* argument) {
    const FetchJobScope request(argument);
    if (!FetchChildren(*request)) PostMoreItem(*request);
    // Posted last and also after a stop, so that the item to select can be among those just
    // posted.
    PostReselection(*request);
    return 1;
}

int FetchRemainingClassProperties(void* argument) {
    const FetchJobScope request(argument);
    if (const auto instance = InstanceBehind(request->Object)) {
        PropertyRun run = PropertyRun::Continued(*request, ClassGroupTitle(*instance));
        // Stopped again, it leaves a new "More..." item in the same group, from which the next
        // fetch continues.
        if (!run.PostAll(PropertiesOf(*instance, *request, kClassProperty))) PostMoreItem(*request, run.group);
    }
    return 1;
}

int FetchPropertyValue(void* argument) {
    const FetchJobScope request(argument);
    if (!FetchChildren(*request)) {
        PostMoreItem(*request);
        // Without ExpandByText the mark in m_closedForRefetch stays, and a later refetch still
        // knows that the collection was open.
        return 1;
    }
    if (request->Expand) request->Post(NodeAction::ExpandByText, request->ReselectText);
    return 1;
}

int FetchDisplayProperties(void* argument) {
    const FetchJobScope request(argument);
    if (const auto instance = request->Object.As<DataInstance>()) {
        // ParentItem is the display group itself here, so FillFromNode inserts straight into it
        // and does not need the title to match.
        PropertyRun run{*request, DisplayGroupTitle(instance->GetName())};
        run.instanceValues = false;
        PostDisplayProperties(*instance, PropertiesOf(*instance, *request, kInstanceProperty), run);
    }
    return 1;
}
