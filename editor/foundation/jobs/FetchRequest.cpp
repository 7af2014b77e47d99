/*
 * Carries a fetch request from the view to its job and builds the nodes by which the job answers.
 * SubmitFetchJob gives up ownership of the request, and FetchJobScope takes it up again inside the
 * job.
 */
#include "editor/foundation/jobs/FetchRequest.h"

#include "editor/foundation/jobs/DbJobs.h"
#include "platform/classlib/windows/Wnd.h"

RefreshNode* FetchRequest::MakeNode(HTREEITEM item, NodeAction action) const {
    RefreshNode* node = TargetQueue->MakeNode(Control, item, action);
    node->kind = Kind;
    node->fetchNumber = FetchNumber;
    return node;
}

void FetchRequest::Post(NodeAction action, const CString& text) const {
    RefreshNode* node = MakeNode(ParentItem, action);
    node->text = text;
    Post(node);
}

void FetchRequest::PostTextItem(const CString& text, int image) const {
    RefreshNode* node = MakeNode(ParentItem, NodeAction::Insert);
    node->text = text;
    node->image = image;
    Post(node);
}

// A fetch that is already running is not stopped here and can still post nodes afterwards.
void FetchRequest::DropStaleWork(RefreshQueue::ReleaseNode release) const {
    RemoveFetchesOf(Control);
    TargetQueue->PurgeControl(Control, release);
}

bool SubmitFetchJob(DbJob job, FetchRequestPtr request, ThreadLevel level) {
    // Read before release() empties the pointer; within one call the order of the arguments is not
    // fixed.
    CFrameWnd* frame = request->Control->GetParentFrame();
    return SubmitDbJob(frame, job, request.release(), STRUCTTYPE::FetchRequest, level);
}

FetchJobScope::FetchJobScope(void* argument) : m_request(static_cast<FetchRequest*>(argument)) {
    const ODBBaseClassPtr& object = m_request->Object;
    // Without an object or database the job runs with no transaction.
    if (const auto database = object ? object->GetObjectDatabase() : nullptr) {
        m_transaction.emplace(*database, TransactionLevel::Read);
    }
}
