// The argument of every job that fills a tree or list.
//
//     auto request = NewFetchRequest(this, ClassBrowserQueue, family);     int FetchClassesJob(void* argument) {
//     request->Mode = FetchMode::ClassHierarchy;                               FetchJobScope request(argument);
//     SubmitFetchJob(FetchClassesJob, std::move(request), level);              request->Post(NodeAction::DeleteAll);
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "editor/foundation/ViewModes.h"
#include "editor/foundation/jobs/RefreshQueue.h"
#include "platform/database/DBThrd.h"
#include "platform/database/ObjectDatabase.h"

class ExpandedPathBuffer;

// As a list index: no row. A list fetch that starts here empties the list first.
constexpr int kNoListIndex = -1;

// A request owns all that it carries, texts included, so it can be dropped unread and no job looks into a window.
// Each job says which of the fields after Mode it reads.
struct FetchRequest {
    HTREEITEM ParentItem = TVI_ROOT;         // under which the items go
    CWnd* Control = nullptr;                 // the view that asks
    DispatchKind Kind = DispatchKind::Tree;  // of the nodes
    ODBBaseClassPtr Object;                  // what to read
    FetchMode Mode = FetchMode::FlatClasses;
    // A tree: the number of items on the level that is continued. A list: the row to start at, or kNoListIndex.
    int StartIndex = 0;
    int VisibleCount = 0;              // how many items fit the view; a list's page size
    HTREEITEM Continuation = nullptr;  // the item that the first fetched one replaces
    RefreshQueue* TargetQueue = nullptr;

    CString ReselectText;  // the item to select afterwards, or the class to locate; empty for none
    WindowMode InspectorMode = WindowMode::ClassBrowser;

    // Class trees
    unsigned GroupMask = 0;  // the MethodKind groups to expand
    bool SelectAndEdit = false;
    CString SelectName;
    std::shared_ptr<ExpandedPathBuffer> PathBuffer;

    // Property trees
    bool SkipClassPart = false;
    DWORD SceneObjectId = 0;  // of the one scene object that the window shows
    bool Expand = false;      // the item is to be expanded after the fetch

    // The application tree
    ODBBaseClassPtr SelectedObject;
    std::vector<CString> ExpandedNames;
    unsigned FetchNumber = 0;  // goes into every node

    // A node for Control, of this Kind; hand it to Post.
    RefreshNode* MakeNode(HTREEITEM item, NodeAction action) const;
    void Post(RefreshNode* node) const { TargetQueue->Append(node); }
    // Posts a node that needs no more than a text.
    void Post(NodeAction action, const CString& text = {}) const;
    // Posts an item under ParentItem that holds no database object, such as "More..." or "<No classes defined>".
    void PostTextItem(const CString& text, int image) const;
    // Before a fresh fill: drops Control's other fetches that still wait, and its nodes that are still queued.
    void DropStaleWork(RefreshQueue::ReleaseNode release) const;
};

void FreeFetchRequest(FetchRequest* request);

struct FetchRequestDeleter {
    void operator()(FetchRequest* request) const { FreeFetchRequest(request); }
};
using FetchRequestPtr = std::unique_ptr<FetchRequest, FetchRequestDeleter>;

FetchRequestPtr NewFetchRequest(CWnd* control, RefreshQueue& queue, ODBBaseClassPtr object);

// Submits the job for the frame of the request's control. False when there is no database thread to take it.
bool SubmitFetchJob(DbJob job, FetchRequestPtr request, ThreadLevel level);

// The first line of a fetch job: owns the request, and keeps a read transaction open on the database of its object.
class FetchJobScope {
public:
    explicit FetchJobScope(void* argument);

    FetchRequest* operator->() const { return m_request.get(); }
    FetchRequest& operator*() const { return *m_request; }

private:
    FetchRequestPtr m_request;
    std::optional<LogicalTransaction> m_transaction;
};
