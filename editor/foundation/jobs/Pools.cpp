// The two block pools and the four queues. They share a file because a queue's destructor gives its nodes back, so the
// pools have to be constructed first.
#include <new>

#include "editor/foundation/jobs/BlockPool.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/jobs/RefreshQueue.h"

namespace {

BlockPool fetchRequestPool;
BlockPool refreshNodePool;

void* Take(BlockPool& pool, std::size_t size) {
    void* block = pool.Alloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

RefreshQueue ClassBrowserQueue;
RefreshQueue DiPropTreeQueue;
RefreshQueue ClsPropTreeQueue;
RefreshQueue ProjTreeQueue;

void* AllocRefreshNode() {
    return Take(refreshNodePool, sizeof(RefreshNode));
}

void FreeRefreshNode(void* block) {
    refreshNodePool.Free(block);
}

FetchRequestPtr NewFetchRequest(CWnd* control, RefreshQueue& queue, ODBBaseClassPtr object) {
    FetchRequestPtr request(new (Take(fetchRequestPool, sizeof(FetchRequest))) FetchRequest);
    request->Control = control;
    request->TargetQueue = &queue;
    request->Object = std::move(object);
    return request;
}

void FreeFetchRequest(FetchRequest* request) {
    if (!request) return;
    request->~FetchRequest();
    fetchRequestPool.Free(request);
}
