/*
 * Opens Class Browser windows through the document template. Each way settles the connection
 * first, then OpenDocument creates document, views and frame in one call and enters the frame in
 * the frame lists. Only OpenClassesWindow, which ShowClassesWindow also uses, changes the current
 * connection.
 */
#include "editor/classbrowser/OpenClassBrowser.h"

#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/ItemData.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/frames/UpdateUIScope.h"
#include "platform/classlib/views/View.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

unsigned GivenOrChosen(unsigned connectionId) {
    return connectionId ? connectionId : GetQuildoc()->NewConnection();
}

VAROClsD* OpenDocument(unsigned connectionId) {
    // OpenDocumentFile has no parameter for the connection, so the document's constructor takes it
    // from PendingConnectionId. The old value returns when this function ends.
    const win::ScopedValue pending(PendingConnectionId, connectionId);
    auto* document = static_cast<VAROClsD*>(EditorApp().GetTemplate(IDR_CLASS_BROWSER).OpenDocumentFile(nullptr));
    if (document) ClassBrowserOf(*document->GetViews().front())->JoinFrameLists();
    return document;
}

}  // namespace

void ShowClassesWindow(unsigned connectionId) {
    const ModuleStateGuard moduleState;
    const UpdateUIScope noUpdatesYet;
    OpenClassesWindow(connectionId);
}

void OpenClassesWindow(unsigned connectionId) {
    connectionId = GivenOrChosen(connectionId);
    // Still 0 when the author chose no connection.
    if (connectionId == 0) return;
    MakeConnectionCurrent(connectionId);
    OpenDocument(connectionId);
}

void OpenClassWindowOn(ODBBaseClassPtr root, unsigned connectionId) {
    const ModuleStateGuard moduleState;
    const UpdateUIScope noUpdatesYet;
    connectionId = GivenOrChosen(connectionId);
    VAROClsD* document = connectionId ? OpenDocument(connectionId) : nullptr;
    if (!document) return;
    // With no sender the hint reaches all views, and the class pane refills from `root`.
    document->UpdateAllViews(nullptr, kHintRefreshClasses, AsUpdateObject(root));
    document->UpdateTitle(root);
}
