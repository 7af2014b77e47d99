// Connecting the frame to a database, and disconnecting it.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/appmanager/tree/ProjTreeJobs.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

void CProjectFrame::OnConnect() {
    // Hiding and showing the frame both post this command, and the chooser's modal loop delivers the second.
    if (m_choosingConnection) return;
    const win::ScopedValue choosing(m_choosingConnection, true);
    if (const unsigned connectionId = GetQuildoc()->NewConnection()) UseConnection(connectionId);
}

void CProjectFrame::UseConnection(unsigned connectionId) {
    m_database = MakeConnectionCurrent(connectionId);
    if (!m_database) return;
    m_connectionId = connectionId;
    SetTreeNotify(true, m_database, *GetProjTree(), nullptr);
    GetProjTree()->Connect(m_database);
    const CString name = GetQuildoc()->GetConnectionManager()->GetConnectionName(connectionId);
    SetWindowText(name + LoadText(IDS_VALUE_SEPARATOR) + GetTitle());
}

bool CProjectFrame::DoDisconnect(bool offerCancel) {
    ModuleStateGuard moduleState;
    if (!m_database) return true;
    if (m_openApplication) {
        if (!CloseProject(offerCancel)) return false;
        AfterProjectClosed();
    }
    ReportingErrors("DoDisconnect", IDS_DISCONNECT_FAILED, [this] { EndConnection(); });
    return true;
}

void CProjectFrame::EndConnection() {
    RemoveJobsOfFrame(nullptr);
    ProjTreeQueue.PurgeAll(CurrentDbThread, ReleaseProjTreeNodeObject);
    ClsPropTreeQueue.PurgeAll(CurrentDbThread, ReleasePropTreeNode);
    ClassBrowserQueue.PurgeAll(CurrentDbThread, ReleaseClassTreeNodeObject);
    DiPropTreeQueue.PurgeAll(CurrentDbThread, ReleaseDiItemRef);

    // The windows that close on the way still use the thread, which lives as long as its database.
    const SmartRef<ObjectDatabase> database = std::move(m_database);
    GetQuildoc()->GetConnectionManager()->Disconnect(std::exchange(m_connectionId, 0));
    CurrentDbThread = nullptr;
    SetWindowText(GetTitle());
}

void CProjectFrame::OnDatabaseAdministration() {
    // The Class Browser keeps its queries in the active project.
    if (!GetQuildoc()->GetActiveProject()) GetQuildoc()->NewProject(LoadText(IDS_ADMINISTRATION_PROJECT_NAME), nullptr);
    OpenClassesWindow(m_connectionId);
}
