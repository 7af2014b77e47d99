#include "editor/dbupdate/definitions/QueryUpdates.h"

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// The active project's manager, provided that it knows all these queries.
CQueryManager* ManagerOf(std::initializer_list<unsigned> queryIds) {
    CProject* project = GetQuildoc()->GetActiveProject();
    if (!project) return nullptr;
    CQueryManager* queries = project->GetQueryManager();
    return std::ranges::all_of(queryIds, [&](unsigned id) { return queries->GetQueryBrevix(id); }) ? queries : nullptr;
}

// Leaves no copy behind when the query does not fit the class.
bool CopyInto(CQueryManager& queries, unsigned queryId, const ODBBaseClassPtr& cls) {
    const unsigned copy = queries.CopyQuery(queryId);
    if (copy == 0) return false;
    if (queries.MutateQuery(copy, cls)) return true;
    queries.DeleteQuery(copy);
    return false;
}

void Refill(CWnd* view, bool callerHoldsBlock) {
    if (!CWnd::IsLive(view)) return;
    if (auto* tree = dynamic_cast<BaseTree*>(view)) {
        RefetchQueryList(tree, callerHoldsBlock);
    } else {
        view->SendMessage(QueryListRefillMessage);
    }
}

// Only in a drag is the source known to be still on show.
void RefillBoth(BaseTree* sourceView, CWnd* targetView, bool callerHoldsBlock) {
    if (!callerHoldsBlock || sourceView != targetView) Refill(targetView, callerHoldsBlock);
    if (callerHoldsBlock) RefetchQueryList(sourceView, /*callerHoldsBlock=*/true);
}

bool AreConfirmed(const CQueryManager& queries, UINT promptId, unsigned firstId, unsigned secondId) {
    return IsUpdateConfirmed(promptId, queries.GetQueryName(firstId).c_str(), queries.GetQueryName(secondId).c_str());
}

}  // namespace

bool RefetchQueryList(BaseTree* tree, bool callerHoldsBlock) {
    if (!CWnd::IsLive(tree)) return false;
    DBThrd* const thread = CurrentDbThread;
    const bool held = thread && (callerHoldsBlock || thread->IsThreadBlocked());
    if (held) thread->UnblockThread();
    const win::ScopeExit blockAgain([&] {
        if (!held) return;
        thread->StopThreadSynchronous();
        thread->BlockThread();
    });
    return tree->RefreshCompanionTab(IDS_TAB_QUERIES);
}

bool DuplicateQuery(BaseTree* tree, unsigned queryId, ODBBaseClassPtr cls, bool callerHoldsBlock) {
    CQueryManager* queries = ManagerOf({queryId});
    if (!queries || !CopyInto(*queries, queryId, cls)) return false;
    RefetchQueryList(tree, callerHoldsBlock);
    return true;
}

bool CopyQueryToClass(BaseTree* sourceView, CWnd* targetView, unsigned queryId, ODBBaseClassPtr targetClass,
                      bool callerHoldsBlock) {
    CQueryManager* queries = ManagerOf({queryId});
    if (!queries || !CopyInto(*queries, queryId, targetClass)) return false;
    RefillBoth(sourceView, targetView, callerHoldsBlock);
    return true;
}

bool MoveQuery(BaseTree* sourceView, CWnd* targetView, unsigned queryId, ODBBaseClassPtr targetClass,
               bool callerHoldsBlock) {
    CQueryManager* queries = ManagerOf({queryId});
    if (!queries || !CopyInto(*queries, queryId, targetClass)) return false;
    queries->DeleteQuery(queryId);
    RefillBoth(sourceView, targetView, callerHoldsBlock);
    return true;
}

bool ReplaceQuery(CWnd* list, unsigned sourceId, unsigned targetId, ODBBaseClassPtr targetClass) {
    CQueryManager* queries = ManagerOf({sourceId, targetId});
    if (!queries || !AreConfirmed(*queries, IDS_CONFIRM_REPLACE_QUERY, targetId, sourceId)) return false;
    if (!CopyInto(*queries, sourceId, targetClass)) return false;
    queries->DeleteQuery(targetId);
    Refill(list, /*callerHoldsBlock=*/false);
    return true;
}

bool CopyQueryConditions(CWnd* list, unsigned sourceId, unsigned targetId) {
    CQueryManager* queries = ManagerOf({sourceId, targetId});
    if (!queries || !AreConfirmed(*queries, IDS_CONFIRM_COPY_QUERY_CONDITIONS, sourceId, targetId)) return false;
    if (queries->CopyQuery(sourceId) == 0) return false;
    queries->DeleteQuery(targetId);
    Refill(list, /*callerHoldsBlock=*/false);
    return true;
}

bool RenameQuery(BaseTree* tree, const char* name, unsigned queryId, bool callerHoldsBlock) {
    if (!IsAcceptableName(name)) return false;
    const DbUpdateScope update(callerHoldsBlock);
    CQueryManager* queries = update ? ManagerOf({queryId}) : nullptr;
    if (!queries || !queries->SetQueryName(queryId, name)) return false;
    if (CWnd::IsLive(tree) && tree->GetSelectedItem()) RefetchQueryList(tree, callerHoldsBlock);
    return true;
}
