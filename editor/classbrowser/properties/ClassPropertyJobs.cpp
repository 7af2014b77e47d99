/*
 * Reads the properties of a class and posts them as nodes to the queue named in the request,
 * through which alone the results reach the tree. The full job posts the scene item groups first,
 * then the class's properties and its default display group, and last the nodes that expand and
 * select items by their text. The smaller job posts just the members of a default display group.
 * Both find the class through ClassBehind and share the helpers that post properties, where the
 * text of a group item links its members to it.
 */
#include "editor/classbrowser/properties/ClassPropertyJobs.h"

#include "editor/classbrowser/properties/PropertyTreeIds.h"
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/views/PropertyGroups.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"

namespace {

constexpr char kNoPropertiesText[] = "<no properties>";

using Properties = SmartRef<KeyedCollection<PropertyInfo>>;

// Only AllProperties brings in the inherited ones. Any other mode gives the class's own.
Properties PropertiesOf(ClassData& cls, const FetchRequest& request) {
    return cls.GetProperties(/*inherited=*/request.Mode == FetchMode::AllProperties, kAllProperties);
}

// Without a group it goes directly under ParentItem.
void PostProperty(const FetchRequest& request, const SmartRef<PropertyInfo>& property, ClassData& cls,
                  const char* groupText) {
    PostPropertyItem(request.Control, *request.TargetQueue, request.ParentItem, property, /*valueView=*/false,
                     groupText, /*itemToReplace=*/nullptr, cls.GetName(), /*instanceValues=*/false);
}

// Empty when the inspected object is not in the open scene.
CString AvailableGroupText(const FetchRequest& request) {
    const CScene* scene = GetQuildoc()->GetActiveScene();
    // Without an open scene, or with an id the scene does not know, the text stays empty and
    // PostClassPropertyItems leaves out the whole group.
    const CVAROObj* object = scene ? scene->GetVaroObject(request.SceneObjectId) : nullptr;
    if (!object) return {};
    return LoadText(scene->GetAnchor(request.SceneObjectId) ? IDS_AVAILABLE_FOR_LINKING
                                                            : IDS_AVAILABLE_DISPLAY_PROPERTIES);
}

void PostClassPropertyItems(bool withGroup, const FetchRequest& request, const Properties& properties, ClassData& cls) {
    // This comes before the test for a group, so a class without properties gets the placeholder
    // text in either case.
    if (!properties || properties->Count() == 0) return request.PostTextItem(kNoPropertiesText, ItemImage::Empty);
    const CString groupText = withGroup ? AvailableGroupText(request) : CString();
    if (withGroup) {
        if (groupText.IsEmpty()) return;
        // The group goes into the queue ahead of its properties, which name it by this same text.
        request.PostTextItem(groupText, ItemImage::Class);
    }
    for (const auto& property : properties) {
        PostProperty(request, property, cls, withGroup ? groupText.GetString() : nullptr);
    }
}

void PostDefaultDisplayMembers(const FetchRequest& request, const Properties& properties, ClassData& cls,
                               const CString& groupText) {
    for (const auto& property : DefaultDisplayPropertiesAmong(properties, cls.GetFamilyName(), cls.GetName())) {
        PostProperty(request, property, cls, groupText);
    }
}

// The item watches the database, which tells it of scenes that open and close.
void PostDefaultDisplayItem(const FetchRequest& request, ClassData& cls, const CString& text, int image) {
    RefreshNode* node = request.MakeNode(request.ParentItem, NodeAction::InsertDisplayGroup);
    node->text = text;
    node->image = image;
    // CClsPropTree::OnDeleteItem looks for this code in the item's data to know that the group's
    // notification has to end.
    node->object = FolderCode::DefaultDisplay;
    // The node holds a reference to the database, which passes on with it. ReleasePropTreeNode
    // gives it up for a node that is never applied.
    node->state = RetainAsItemData(cls.GetObjectDatabase());
    request.Post(node);
}

void PostDefaultDisplayGroup(const FetchRequest& request, const Properties& properties, ClassData& cls) {
    // The group item is posted even when it can have no members, and its text then gives the
    // reason. For a multimedia class that reason wins, whether or not a scene is open.
    if (cls.IsMultimedia() || !EditorApp().GetOpenScene()) {
        const UINT reason = cls.IsMultimedia() ? IDS_DEFAULT_DISPLAY_MULTIMEDIA : IDS_DEFAULT_DISPLAY_NO_SCENE;
        return PostDefaultDisplayItem(request, cls, LoadText(reason), ItemImage::Empty);
    }
    // For a property Owner whose values are of class Person, the group's text followed by "Owner
    // [Person]". For the class itself it ends in "Person". The members get exactly this text, so
    // it must not change between the two calls below.
    CString text = LoadText(IDS_DEFAULT_DISPLAY_GROUP) + request.Object->GetName();
    if (request.Object.Kind() == ObjectKind::Property) text += CString(" [") + cls.GetName() + "]";
    PostDefaultDisplayItem(request, cls, text, ItemImage::Folder);
    PostDefaultDisplayMembers(request, properties, cls, text);
}

}  // namespace

SmartRef<ClassData> ClassBehind(const ODBBaseClassPtr& object) {
    const auto property = object.As<PropertyInfo>();
    return property ? property->GetClassData() : object.As<ClassData>();
}

int FetchClassPropertiesJob(void* argument) {
    const FetchJobScope request(argument);
    const bool sceneItems = ShowsSceneItems(request->InspectorMode);
    if (sceneItems) PostSceneItemGroups(*request->TargetQueue, request->Control, request->ParentItem);

    // With SkipClassPart, or an object that has no class behind it, only the scene item groups and
    // the closing nodes are posted.
    if (const auto cls = request->SkipClassPart ? nullptr : ClassBehind(request->Object)) {
        const Properties properties = PropertiesOf(*cls, *request);
        // The class's properties are posted once, on one side of the default display group.
        // Without scene items they come before it, directly under ParentItem; with scene items
        // they come after it, in a group of their own.
        if (!sceneItems) PostClassPropertyItems(/*withGroup=*/false, *request, properties, *cls);
        PostDefaultDisplayGroup(*request, properties, *cls);
        if (sceneItems) PostClassPropertyItems(/*withGroup=*/true, *request, properties, *cls);
    }
    // Posted after the items, since it finds its item by text and that item may be among them.
    request->Post(NodeAction::ExpandByText, request->SelectName);
    if (!request->ReselectText.IsEmpty()) request->Post(NodeAction::SelectByText, request->ReselectText);
    return 1;
}

int FetchDefaultDisplayPropertiesJob(void* argument) {
    const FetchJobScope request(argument);
    // A stop is looked for once, before the class is read. After that the members are all posted.
    if (const auto cls = IsDbStopRequested() ? nullptr : ClassBehind(request->Object)) {
        PostDefaultDisplayMembers(*request, PropertiesOf(*cls, *request), *cls,
                                  LoadText(IDS_DEFAULT_DISPLAY_GROUP) + cls->GetName());
    }
    return 1;
}
