// Reopens the Class Browsers and inspectors that the registry lists.
#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/app/WindowList.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/views/View.h"
#include "platform/database/Database.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// The frame that `open` has added, or null when it opened none.
template <class Open>
CVAROFrame* FrameOpenedBy(Open open) {
    const CList<CVAROFrame*> before = FramesNewestFirst;
    open();
    if (FramesNewestFirst.IsEmpty() || before.Contains(FramesNewestFirst.GetHead())) return nullptr;
    return FramesNewestFirst.GetHead();
}

CVAROFrame* RestoreClassBrowser(const ListedWindow& entry, unsigned connectionId) {
    CVAROFrame* frame = FrameOpenedBy([&] { ShowClassesWindow(connectionId); });
    if (const CView* pane = frame ? frame->GetPane<CView>(Pane::Left) : nullptr) {
        static_cast<VAROClsD*>(pane->GetDocument())->SetClassFamily(entry.family.c_str());
    }
    return frame;
}

ODBBaseClassPtr FindListedObject(const ListedWindow& entry, ObjectDatabase& database) {
    database.GetDBThread()->WaitForThread();
    const SmartRef<ClassData> cls = database.GetClassData(entry.family.c_str(), entry.className.c_str());
    if (!cls || entry.oid.empty()) return cls;
    return cls->GetOneInstance(entry.oid.c_str());
}

CVAROFrame* RestoreInspector(const ListedWindow& entry, unsigned connectionId) {
    const SmartRef<ObjectDatabase> database = MakeConnectionCurrent(connectionId);
    const ODBBaseClassPtr object = database ? FindListedObject(entry, *database) : nullptr;
    if (!object) return nullptr;

    DWORD noSceneObjects[] = {0};
    return FrameOpenedBy([&] {
        ShowObjectsWindow(object, /*newWindow=*/TRUE, static_cast<int>(connectionId), noSceneObjects,
                          /*sceneItems=*/FALSE);
    });
}

void Restore(const ListedWindow& entry, CQuillonDoc& document) {
    const bool isClassBrowser = entry.className.empty();
    CConnectionMngr& connections = *document.GetConnectionManager();
    const unsigned connectionId = connections.GetConnectionIDOf(entry.connection.c_str());
    if (connectionId == 0) {
        // The browser asks for a connection, to which the listed family and place need not apply.
        if (isClassBrowser) ShowClassesWindow(0);
        return;
    }
    if (!connections.ConnectionIsActive(connectionId)) document.ConnectUsing(connectionId);

    CVAROFrame* frame =
        isClassBrowser ? RestoreClassBrowser(entry, connectionId) : RestoreInspector(entry, connectionId);
    if (frame) frame->Place(entry.placement);
}

}  // namespace

void RestoreWindows() {
    ModuleStateGuard moduleState;
    CQuillonDoc* document = GetQuildoc();
    if (!document) return;
    for (const ListedWindow& entry : ReadWindowList()) Restore(entry, *document);
    DeleteWindowList();
}
