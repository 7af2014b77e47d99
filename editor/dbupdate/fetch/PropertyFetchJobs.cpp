/*
 * Turns properties into nodes for the inspectors' trees. PostPropertyItem chooses the place of the
 * item and has FillPropertyItem set what it shows, which differs between a view of values and one
 * of definitions. FetchPropertySubItemsJob derives these choices from the request's InspectorMode.
 */
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/database/Database.h"

namespace {

constexpr char kMissingPropertyText[] = "missing PropertyInfo*";

// The first two cases replace the whole state, and a unique value wins over a missing mandatory
// one. Below them flags are combined: a mandatory property inherited from another class, in a
// definition view that may not be edited, gets Locked, Inherited and Mandatory together.
int StateOf(PropertyInfo& property, bool valueView, bool instanceValues, const char* ownerClassName) {
    if (instanceValues && property.isUnique()) return StateImage::Unique;
    if (instanceValues && property.isMandatory() && property.IsNil()) return StateImage::MandatoryMissing;

    int state = (valueView ? InstanceDataEditable : ClassDefinitionsEditable) ? kEditableState : StateImage::Locked;
    // Without an owner's class name nothing can be told to be inherited, so the mark is left out.
    if (!valueView && !instanceValues && ownerClassName && SafeStrCmp(property.GetClassName(), ownerClassName) != 0) {
        state |= StateImage::Inherited;
    }
    return property.isMandatory() ? state | StateImage::Mandatory : state;
}

int ImageOf(const SmartRef<PropertyInfo>& property, bool valueView) {
    const int image = GetObjectImageIndex(property, valueView);
    // Content of a type that has no picture of its own.
    return property->IsMultimedia() && image == ItemImage::Instance ? ItemImage::Unknown : image;
}

}  // namespace

CString PropertyItemLabel(PropertyInfo& property, bool valueView) {
    // A collection has no single value to show, so it gets its type in a value view too.
    if (valueView && !property.IsCollection()) return PropertyLabel(property.GetName(), property.GetValueAsString());
    const CString type = property.TypeFamilyName() + LoadText(IDS_SCOPE_SEPARATOR) + property.TypeClassName();
    return PropertyLabel(property.GetName(), property.IsCollection() ? LoadText(IDS_COLLECTION_OF) + type : type);
}

void FillPropertyItem(SmartRef<PropertyInfo> property, RefreshNode& node, bool valueView, bool instanceValues,
                      const char* ownerClassName) {
    // A property that could not be had still gets an item, so that the gap is visible. The node
    // gets no object, so whoever handles the item must expect none.
    if (!property) {
        node.text = kMissingPropertyText;
        node.image = ItemImage::Unknown;
        node.state = kEditableState;
        return;
    }
    node.text = PropertyItemLabel(*property, valueView);
    node.image = ImageOf(property, valueView);
    node.state = StateOf(*property, valueView, instanceValues, ownerClassName);
    // A collection can be opened only where values are shown, since its members are values. An
    // object type can be opened in both views.
    node.hasChildren = property->IsType(DbType::Object) || (valueView && property->IsCollection());
    node.object = RetainAsItemData(property);
}

void PostPropertyItem(CWnd* control, RefreshQueue& queue, HTREEITEM parent, SmartRef<PropertyInfo> property,
                      bool valueView, const char* groupText, HTREEITEM itemToReplace, const char* ownerClassName,
                      bool instanceValues) {
    // The group text takes precedence: when it is given, `itemToReplace` has no effect.
    RefreshNode* node = groupText       ? queue.MakeNode(control, parent, NodeAction::InsertUnderText)
                        : itemToReplace ? queue.MakeNode(control, itemToReplace, NodeAction::Replace)
                                        : queue.MakeNode(control, parent, NodeAction::Insert);
    node->secondText = groupText;
    FillPropertyItem(property, *node, valueView, instanceValues, ownerClassName);
    queue.Append(node);
}

int FetchPropertySubItemsJob(void* argument) {
    const FetchJobScope request(argument);
    if (IsDbStopRequested()) return 1;

    const auto property = request->Object.As<PropertyInfo>();
    const bool valueView = IsInstanceLevel(request->InspectorMode);
    // Runs for a null property too, which then appears as the missing text in the place of the
    // Continuation.
    PostPropertyItem(request->Control, *request->TargetQueue, request->ParentItem, property, valueView,
                     /*groupText=*/nullptr, request->Continuation,
                     /*ownerClassName=*/property && !valueView ? property->GetClassName() : nullptr,
                     /*instanceValues=*/request->InspectorMode == WindowMode::PendingInstance);
    // Has to come after the item itself, since the expansion finds it by its text.
    if (request->Expand && property) {
        request->Post(NodeAction::ExpandByText, PropertyLabel(property->GetName(), property->GetValueAsString()));
    }
    return 1;
}

int PostClearChildrenJob(void* argument) {
    const FetchJobScope request(argument);
    request->Post(NodeAction::ResetChildren);
    return 1;
}
