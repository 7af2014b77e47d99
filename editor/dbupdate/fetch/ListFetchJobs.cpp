/*
 * Fills an object list by posting RefreshNodes for it instead of touching the control.
 * FetchInstancesJob either empties the list and posts the first page or continues from StartIndex,
 * where a "More..." row stands. PageWriter lives for one page and remembers whether that row is
 * still to be replaced. FetchListItemJob posts a single row and lets DescribeProperty refine it
 * when the object is a property.
 */
#include "editor/dbupdate/fetch/ListFetchJobs.h"

#include <cstring>

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseList.h"
#include "platform/database/Database.h"

namespace {

// Posts rows, the first in place of the "More..." row when a list is continued.
class PageWriter {
public:
    // A StartIndex of kNoListIndex means a list that begins afresh: there is no row to replace,
    // and every row is inserted.
    explicit PageWriter(const FetchRequest& request) : m_request(request), m_rowToReplace(request.StartIndex) {}

    void PostRow(const CString& text, int image, ODBBaseClassPtr object = nullptr) {
        RefreshNode* node = TakeNode(m_rowToReplace == kNoListIndex ? NodeAction::Insert : NodeAction::Replace);
        node->text = text;
        node->image = image;
        // The node carries a reference to the object, which is why DropStaleWork in
        // FetchInstancesJob is given a function that releases it.
        node->object = RetainAsItemData(std::move(object));
        m_request.Post(node);
    }

    // For when no row has come to take its place.
    void RemoveMoreRow() {
        if (m_rowToReplace != kNoListIndex) m_request.Post(TakeNode(NodeAction::Delete));
    }

private:
    RefreshNode* TakeNode(NodeAction action) {
        RefreshNode* node = m_request.MakeNode(nullptr, action);
        // Hands out the index once, so that only the first node of the page refers to the old
        // "More..." row. PostRow has already chosen between Insert and Replace from the same
        // index, as an argument is evaluated before the call.
        node->listIndex = std::exchange(m_rowToReplace, kNoListIndex);
        return node;
    }

    const FetchRequest& m_request;
    int m_rowToReplace;
};

int PageSizeOf(const FetchRequest& request) {
    return request.VisibleCount + 1;
}

SmartRef<Collection<DataInstance>> InstancesOf(const FetchRequest& request) {
    if (const auto query = request.Object.As<Query>()) return query->GetInstances();
    const auto cls = request.Object.As<ClassData>();
    // With a VisibleCount of 20 a page has 21 rows and 22 instances are asked for. If 22 come,
    // PostPage stops at position 21, sees that 21 < 22 and adds "More...".
    const bool ownOnly = request.Mode == FetchMode::OwnInstances;
    // The first page must not wait for a list of the whole class. One instance beyond it tells whether more follow.
    if (request.StartIndex == kNoListIndex) return cls->GetFirstInstances(ownOnly, PageSizeOf(request) + 1);
    return cls->GetInstances(ownOnly);
}

void PostPage(const FetchRequest& request) {
    PageWriter page(request);
    const auto instances = InstancesOf(request);
    const int count = instances ? instances->Count() : 0;
    if (count == 0) return page.PostRow(LoadText(IDS_NO_OBJECT_INSTANCES), ItemImage::Instance);

    // StartIndex is both the row of "More..." and the position of the next instance. Continuing at
    // 21 with a VisibleCount of 20 and 50 instances gives an end of 42: positions 21 to 41 are
    // posted, and "More..." follows because 42 < 50.
    int position = std::max(request.StartIndex, 0);
    const int end = std::min(count, position + PageSizeOf(request));
    // A stop request leaves the position short of the count, so the page ends with "More..." and
    // can be continued from there.
    for (; position < end && !IsDbStopRequested(); ++position) {
        if (const auto instance = instances->At(position))
            page.PostRow(instance->GetName(), ItemImage::Instance, instance);
    }
    // Has an effect only if the loop posted nothing, for instance because the list has shrunk to
    // StartIndex or less. Otherwise the first row has used up the index.
    page.RemoveMoreRow();
    if (position < count) page.PostRow(MoreItemText, ItemImage::Callback);
}

void DescribeProperty(PropertyInfo& property, FetchMode mode, RefreshNode& node) {
    if (property.IsMultimedia()) node.image = ItemImage::Unknown;
    if (property.GetType() != DbType::Object) return;

    // Only the mode that lists values can show a file as a picture without children. In the other
    // modes the same property is an object type like the rest and can be expanded.
    const bool showsValues = mode == FetchMode::AllInstances;
    const bool isFile = showsValues && std::strcmp(property.TypeClassName(), schema::kMMFileClass) == 0;
    node.image = isFile ? ItemImage::Picture : GetObjectImageIndex(&property, showsValues);
    node.hasChildren = !isFile;
}

}  // namespace

int FetchInstancesJob(void* argument) {
    const FetchJobScope request(argument);
    const ObjectKind kind = request->Object.Kind();
    const bool hasInstances = kind == ObjectKind::Class || kind == ObjectKind::Query;
    // An object that is neither a class nor a query has no instances, so its list is emptied and
    // stays so, even if a StartIndex was given.
    if (request->StartIndex == kNoListIndex || !hasInstances) {
        request->DropStaleWork(ReleaseRefreshNodeObject);
        request->Post(NodeAction::DeleteAll);
    } else {
        // Continuing has to keep the rows that are already shown, so there is no DeleteAll on this
        // path.
        RemoveFetchesOf(request->Control);
    }
    if (hasInstances) PostPage(*request);
    return 1;
}

int FetchListItemJob(void* argument) {
    const FetchJobScope request(argument);
    if (IsDbStopRequested() || !request->Object) return 1;

    RefreshNode* node = request->MakeNode(request->ParentItem, NodeAction::Insert);
    node->text = request->Object->GetName();
    node->image = GetObjectImageIndex(request->Object, /*asValue=*/true);
    if (const auto property = request->Object.As<PropertyInfo>()) DescribeProperty(*property, request->Mode, *node);
    node->object = RetainAsItemData(request->Object);
    request->Post(node);
    return 1;
}
