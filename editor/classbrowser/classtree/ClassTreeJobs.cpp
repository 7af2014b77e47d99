/*
 * Database jobs that read classes, methods and widgets and describe them to a tree as
 * RefreshNodes. A job touches no control: it posts nodes, which the frame's queue applies later in
 * the order of posting. Each node owns the references packed into it, until it is applied or
 * ReleaseClassTreeNodeObject gives them up. Long fetches check for a stop request between items,
 * and some leave a "More..." item from which a later request continues.
 */
#include "editor/classbrowser/classtree/ClassTreeJobs.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/classtree/ExpandedPathBuffer.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/views/BaseList.h"
#include "platform/database/Database.h"
#include "platform/playercore/Widgets.h"

namespace {

using Classes = SmartRef<KeyedCollection<ClassData>>;

// `kind` is a bit, which PostMethodGroups tests against the request's GroupMask. A group shows
// either its title with the methods below, or its empty text.
struct MethodGroup {
    MethodKind kind;
    UINT titleId;
    UINT emptyTextId;
};

// The order here is the order of the groups in the tree.
constexpr MethodGroup kMethodGroups[] = {
    {kInstanceMethod, IDS_INSTANCE_METHODS, IDS_NO_INSTANCE_METHODS},
    {kInstanceCollectionMethod, IDS_INSTANCE_COLLECTION_METHODS, IDS_NO_INSTANCE_COLLECTION_METHODS},
    {kClassMethod, IDS_CLASS_METHODS, IDS_NO_CLASS_METHODS},
    {kClassCollectionMethod, IDS_CLASS_COLLECTION_METHODS, IDS_NO_CLASS_COLLECTION_METHODS},
};

template <class Members>
int CountOf(const Members& members) {
    // A null collection counts as empty, so callers need no test of their own.
    return members ? members->Count() : 0;
}

void PostClear(const FetchRequest& request) {
    // Stale work goes first, so that it cannot fill the tree again after DeleteAll.
    request.DropStaleWork(ReleaseClassTreeNodeObject);
    request.Post(NodeAction::DeleteAll);
}

// Leaves a "More..." item when it is true.
bool StopIfRequested(const FetchRequest& request) {
    const bool stop = IsDbStopRequested();
    if (stop) request.PostTextItem(MoreItemText, ItemImage::Callback);
    return stop;
}

// The node is not posted yet: the caller may still change it and must then post it. It takes over
// the reference in `data`, if there is one.
RefreshNode* MakeItemNode(const FetchRequest& request, const CString& text, int image, ItemData data) {
    RefreshNode* node = request.MakeNode(request.ParentItem, NodeAction::Insert);
    node->text = text;
    node->image = image;
    node->object = data;
    return node;
}

// Null in the other modes, so the classes of a flat list never get children.
Classes ClassesBelow(const SmartRef<ClassData>& cls, FetchMode mode) {
    if (cls && mode == FetchMode::ClassHierarchy) return cls->GetSubClasses();
    return cls && mode == FetchMode::Superclasses ? cls->GetSuperClasses() : nullptr;
}

int ClassImage(FetchMode mode) {
    return mode == FetchMode::Superclasses ? ItemImage::Superclass : ItemImage::Class;
}

ItemData BuildStateOf(ClassData& cls) {
    switch (cls.isBuilt()) {
        case BuildState::Built:
            return kEditableState;
        case BuildState::Unbuilt:
            return StateImage::Unbuilt;
    }
    return StateImage::BuildStateUnknown;
}

RefreshNode* MakeClassNode(const FetchRequest& request, const SmartRef<ClassData>& cls) {
    RefreshNode* node = MakeItemNode(request, cls->GetName(), ClassImage(request.Mode), RetainAsItemData(cls));
    node->state = BuildStateOf(*cls);
    // Besides marking the item as expandable, this decides how secondObject is read on release:
    // with children it is an ExpandedPathBuffer or null.
    node->hasChildren = CountOf(ClassesBelow(cls, request.Mode)) > 0;
    return node;
}

Classes TopLevelClasses(const FetchRequest& request) {
    if (request.Mode == FetchMode::Superclasses) return ClassesBelow(request.Object.As<ClassData>(), request.Mode);
    const auto family = request.Object.As<FamilyData>();
    if (!family) return nullptr;
    return request.Mode == FetchMode::FlatClasses ? family->GetAllClasses() : family->GetTopClasses();
}

void PostTopLevel(const FetchRequest& request) {
    // A class as root is shown as one item, the class itself. Its subclasses are not posted here.
    if (const auto root = request.Object.As<ClassData>(); root && request.Mode == FetchMode::ClassHierarchy) {
        PostClear(request);
        return request.Post(MakeClassNode(request, root));
    }
    const Classes classes = TopLevelClasses(request);
    // Null means that the object does not suit the mode. The tree then keeps what it shows.
    if (!classes) return;

    // StartIndex counts from 1. With a continuation and StartIndex 41, `first` is 40: the class at
    // position 40 replaces the "More..." item, and those from 41 on are inserted. Without a
    // continuation the tree is cleared and filled from 0.
    const int first = request.Continuation ? std::max(request.StartIndex - 1, 0) : 0;
    if (first == 0) PostClear(request);
    for (int position = first; position < classes->Count(); ++position) {
        if (StopIfRequested(request)) return;
        RefreshNode* node = MakeClassNode(request, classes->At(position));
        if (request.Mode == FetchMode::FlatClasses) node->insertAfter = TVI_SORT;
        if (first > 0 && position == first) {
            node->action = NodeAction::Replace;
            node->item = request.Continuation;
        }
        request.Post(node);
    }
    if (classes->Count() <= first) {
        const UINT textId = request.Mode == FetchMode::Superclasses ? IDS_NO_SUPERCLASSES : IDS_NO_CLASSES;
        request.PostTextItem(LoadText(textId), ClassImage(request.Mode));
    }
}

void PostMethod(const FetchRequest& request, const SmartRef<MethodInfo>& method, const CString& groupTitle) {
    // The method finds its folder by the title in secondText, so the folder's node must have been
    // posted before.
    RefreshNode* node = request.MakeNode(request.ParentItem, NodeAction::InsertUnderText);
    node->text = method->GetName();
    node->secondText = groupTitle;
    node->image = ItemImage::Method;
    node->object = RetainAsItemData(method);
    node->state = ClassDefinitionsEditable ? kEditableState : int{StateImage::Locked};
    // A method that is defined in another class than the requested one has been inherited.
    if (method->GetCls() != request.Object) node->state |= StateImage::Inherited;
    request.Post(node);
}

// False when it was stopped.
bool PostMethodGroups(const FetchRequest& request, ClassData& cls, bool inherited, int toSkip) {
    for (const MethodGroup& group : kMethodGroups) {
        if (StopIfRequested(request)) return false;
        const auto methods = cls.GetMethods(inherited, group.kind);
        if (CountOf(methods) == 0) {
            request.PostTextItem(LoadText(group.emptyTextId), ItemImage::Empty);
            continue;
        }
        const CString title = LoadText(group.titleId);
        request.Post(MakeItemNode(request, title, ItemImage::Folder, FolderCode::MethodGroup));
        for (const auto& method : methods) {
            // The count runs on across the groups: with toSkip 3 and groups of 2 and 4 methods,
            // both of the first group and one of the second are left out.
            if (toSkip-- <= 0) PostMethod(request, method, title);
        }
        // Posted after the methods, because a tree item without children cannot be expanded.
        if (request.GroupMask & group.kind) request.Post(NodeAction::ExpandByText, title);
    }
    return true;
}

}  // namespace

int FetchClassesJob(void* argument) {
    const FetchJobScope request(argument);
    // When stopped before the start, the tree is not cleared and only gains the "More..." item.
    if (!StopIfRequested(*request)) PostTopLevel(*request);
    request->Post(NodeAction::SelectByText, request->ReselectText);
    return 1;
}

// Fetches one level below a class. When the request has a PathBuffer, the children that it records
// as expanded are opened again, and each takes along the record for its own children, so that the
// expansion carries on level by level.
int DbFetchSubClasses(void* argument) {
    const FetchJobScope request(argument);
    for (const auto& cls : ClassesBelow(request->Object.As<ClassData>(), request->Mode)) {
        if (IsDbStopRequested()) break;
        ExpandedPathBuffer::Child replay;
        if (request->PathBuffer) replay = request->PathBuffer->ExtractChild(cls->GetName());

        RefreshNode* node = MakeClassNode(*request, cls);
        // The node holds a plain value, so ownership must leave the smart pointer here. Without
        // children the record stays behind and is freed at the end of this pass.
        if (node->hasChildren) node->secondObject = reinterpret_cast<ItemData>(replay.record.release());
        request->Post(node);
        if (replay.wasExpanded) request->Post(NodeAction::ExpandByText, cls->GetName());
    }
    request->Post(NodeAction::SelectByText, request->ReselectText);
    return 1;
}

int FetchClassNodeJob(void* argument) {
    const FetchJobScope request(argument);
    const auto cls = request->Object.As<ClassData>();
    if (!cls) return 1;

    request->Post(MakeClassNode(*request, cls));
    // Below the root the new class can appear under several superclasses, so each of them is
    // expanded by name.
    if (request->ParentItem != TVI_ROOT) {
        for (const auto& parent : cls->GetSuperClasses()) request->Post(NodeAction::ExpandByText, parent->GetName());
    }
    PostSelectAndEdit(*request, cls->GetName());
    return 1;
}

int FetchMethodsJob(void* argument) {
    const FetchJobScope request(argument);
    const auto cls = request->Object.As<ClassData>();
    if (StopIfRequested(*request) || !cls) return 1;

    const bool continues = request->ParentItem != TVI_ROOT;
    if (continues) {
        request->Post(NodeAction::Delete);
        // MakeNode is given ParentItem, so without this the remaining methods would be made for
        // the item that the request came from and not for the top level.
        request->ParentItem = TVI_ROOT;
    } else {
        PostClear(*request);
    }

    const bool inherited = request->Mode == FetchMode::AllMethods;
    // Counted over all kinds first, so that a class without methods gets one text instead of four.
    if (CountOf(cls->GetMethods(inherited, kAllMethods)) == 0) {
        request->PostTextItem(LoadText(IDS_NO_METHODS), ItemImage::Method);
    } else if (PostMethodGroups(*request, *cls, inherited, continues ? request->StartIndex - 1 : 0)) {
        // Skipped after a stop, when the named method may not have been posted.
        if (request->SelectAndEdit) PostSelectAndEdit(*request, request->SelectName);
    }
    return 1;
}

int FetchLocalWidgetsJob(void* argument) {
    const FetchJobScope request(argument);
    if (!IsDbStopRequested()) {
        PostClear(*request);
        for (const WidgetRecord& widget : CKfObUtl().GetStaticWidgetList()) {
            RefreshNode* node = MakeItemNode(*request, widget.name.c_str(), ItemImage::Widget, FolderCode::LocalWidget);
            // The control sorts the widgets by name, whatever order the list has.
            node->insertAfter = TVI_SORT;
            request->Post(node);
        }
    }
    request->Post(NodeAction::SelectByText, request->ReselectText);
    return 1;
}

// Items are named by text because the job has no handle for an item that it has only just posted.
// The selection comes before the label edit.
void PostSelectAndEdit(const FetchRequest& request, const CString& name) {
    request.Post(NodeAction::SelectByText, name);
    request.Post(NodeAction::EditLabelByText, name);
}

// Must match how the nodes are filled, since the fields change meaning. For SelectFamily
// secondObject is a reference, so that case returns before the code that would delete it as a path
// buffer. In the two watched actions `state` holds a further reference instead of image bits.
void ReleaseClassTreeNodeObject(RefreshNode& node) {
    if (node.kind == DispatchKind::List) return ReleaseRefreshNodeObject(node);
    if (node.action == NodeAction::SelectFamily) return AdoptItemData(node.secondObject).Release();

    AdoptItemData(node.object).Release();
    if (node.hasChildren) delete reinterpret_cast<ExpandedPathBuffer*>(node.secondObject);
    if (node.action == NodeAction::InsertWatched || node.action == NodeAction::ReplaceWatched) {
        AdoptItemData(node.state).Release();
    }
}
