// Reloading what other processes may have changed in the database: now and then, and on the Refresh commands.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/StoredSettings.h"
#include "editor/appmanager/dialogs/RefreshSettingsDlg.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/appmanager/tree/ProjTreeJobs.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/TError.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "platform/database/Database.h"
#include "platform/playercore/Refresh.h"

namespace {

// A copy of what the job needs, since the frame's settings may change while it waits.
struct RefreshOrder : DbJobArgument {
    // Keeps the database alive until the job has run, even if the frame gives up its own
    // reference.
    SmartRef<ObjectDatabase> database;
    RefreshSettings settings;
};

// Takes back the ownership that SubmitRefreshJob released, so the order is freed however the job
// ends. The cast goes by way of DbJobArgument because that is the pointer type that was handed to
// SubmitDbJob.
std::unique_ptr<RefreshOrder> TakeOrder(void* argument) {
    return std::unique_ptr<RefreshOrder>(static_cast<RefreshOrder*>(static_cast<DbJobArgument*>(argument)));
}

CRefresh BeginRefresh(const RefreshOrder& order) {
    if (order.database->StartUserTransaction(TransactionLevel::Read)) order.database->CommitUserTransaction();
    CRefresh refresh;
    refresh.SetpOdb(order.database);
    return refresh;
}

// Invalidates the instances of the application and scene classes without reading them again; the
// fetch that RefreshTree queues behind this job does that.
int ProjRefreshClassesJob(void* argument) {
    const auto order = TakeOrder(argument);
    for (const char* name : {schema::kApplicationClass, schema::kSceneClass}) {
        if (const auto cls = order->database->GetClassData(schema::kLibraryFamily, name)) {
            cls->Invalidate(ODBBaseClass::GetRequestID() + 1, InvalidateScope::Instances);
        }
    }
    return TRUE;
}

int ProjRefreshClassNamesJob(void* argument) {
    const auto order = TakeOrder(argument);
    const RefreshSettings& settings = order->settings;
    CRefresh refresh = BeginRefresh(*order);
    refresh.RefreshClassData(settings.familyName, settings.className, settings.scope);
    // Looked up after RefreshClassData, so the instances are reached through refreshed class data.
    // A class that is not found has no instances to refresh.
    if (const auto cls = order->database->GetClassData(settings.familyName, settings.className)) {
        refresh.RefreshDataInstance(cls->GetInstances(/*ownOnly=*/false));
    }
    return TRUE;
}

int ProjRefreshFamiliesJob(void* argument) {
    const auto order = TakeOrder(argument);
    BeginRefresh(*order).RefreshFamilyData(order->settings.familyText, order->settings.familyNumber);
    return TRUE;
}

}  // namespace

// Rebuilds the tree once the stored interval has passed. While MayRefreshTree refuses, the time is
// not moved on, so an overdue refresh happens at the first call that is allowed.
void CProjectFrame::PeriodicTreeRefresh() {
    if (!DrainProjTreeRefreshQueue() || !MayRefreshTree()) return;
    const std::chrono::seconds interval = ReadRefreshTime();
    const std::time_t now = std::time(nullptr);
    // The first call only starts the clock. With an interval of 60 seconds and a first call at
    // 1000, the tree is refreshed by the first call at or after 1060.
    if (m_lastTreeRefreshTime == 0) {
        m_lastTreeRefreshTime = now;
    } else if (now - m_lastTreeRefreshTime >= interval.count()) {
        RefreshTree(GetProjTree()->CollectExpandedApplications());
        m_lastTreeRefreshTime = now;
    }
}

// A tree that is still being filled would be remembered as it is, without its selection; and emptying the tree would
// throw a half-typed name away.
bool CProjectFrame::MayRefreshTree() {
    const ProjTree& tree = *GetProjTree();
    const bool filled = CurrentDbThread && CurrentDbThread->IsIdle() && !ProjTreeQueue.HasItems();
    // While a modal dialog of this thread is active, GetActiveWindow does not return the frame, so
    // the tree is left alone beneath it.
    return m_database && !IsClosing() && ::GetActiveWindow() == m_hWnd && filled && !tree.IsSuspended() &&
           !tree.GetTreeCtrl().GetEditControl();
}

// Empties the tree and has it filled again, passing on the selected object and the names of the
// applications to expand.
void CProjectFrame::RefreshTree(std::vector<CString> expandedNames) {
    ProjTree& tree = *GetProjTree();
    const auto undisturbed = tree.Suspend();
    // Requests still queued for this frame belong to the old items, so they are removed before
    // those are deleted.
    ProjTreeQueue.PurgeFrame(CurrentDbThread, this, ReleaseProjTreeNodeObject);
    // Has to be read before DeleteAllItems, after which there is no selection left.
    const ODBBaseClassPtr selected = tree.GetSelectedObject();
    tree.GetTreeCtrl().DeleteAllItems();
    // Queued ahead of the fetch, and both keep their order through ThreadLevel::InOrder. The other
    // way round, the tree would be filled from data that is invalidated only afterwards.
    SubmitRefreshJob(ProjRefreshClassesJob);
    tree.FetchChildren(ThreadLevel::InOrder, selected, std::move(expandedNames));
}

void CProjectFrame::OnRefreshApplicationTree() {
    // MayRefreshTree refuses while requests are waiting, so the tree has to catch up before it is
    // asked.
    GetProjTree()->CatchUp();
    // No names are passed, so the applications come back collapsed, unlike after a periodic
    // refresh.
    if (MayRefreshTree()) RefreshTree({});
}

void CProjectFrame::OnRefreshClassData() {
    EditRefreshSettings(RefreshSubject::ClassData);
    SubmitRefreshJob(ProjRefreshClassNamesJob);
}

void CProjectFrame::OnRefreshFamilyList() {
    // An empty text or a negative number is no complete setting, so the dialog comes up in place
    // of the job.
    if (m_refreshSettings.familyText.IsEmpty() || m_refreshSettings.familyNumber < 0) {
        EditRefreshSettings(RefreshSubject::FamilyList);
    } else {
        SubmitRefreshJob(ProjRefreshFamiliesJob);
    }
}

void CProjectFrame::OnRefreshAll() {
    EditRefreshSettings(RefreshSubject::All);
}

// The frame's settings change only on OK; after Cancel they are what they were before.
void CProjectFrame::EditRefreshSettings(RefreshSubject subject) {
    CRefreshSettingsDlg dialog(this, subject, m_database, m_refreshSettings);
    if (dialog.DoModal() == IDOK) m_refreshSettings = dialog.GetSettings();
}

void CProjectFrame::SubmitRefreshJob(DbJob job) {
    // The jobs use order->database without testing it, so no order may be queued without a
    // database.
    if (!m_database) {
        TError::ShowError(IDS_REFRESH_FAILED);
        return;
    }
    auto order = std::make_unique<RefreshOrder>();
    order->database = m_database;
    order->settings = m_refreshSettings;
    // From release() on, the order belongs to the job, which takes it back through TakeOrder.
    SubmitDbJob(this, job, static_cast<DbJobArgument*>(order.release()), STRUCTTYPE::ProjectTreeRequest,
                ThreadLevel::InOrder);
}
