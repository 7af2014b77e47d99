/*
 * Opens property inspectors: picks a document template, gets a frame from it or reuses the one
 * that had the focus last, and has the frame show a database object or a scene selection. The
 * short entry points at the end both go through OpenPropertyInspector with nothing pending. There
 * the frame has to exist before content is handed over, and PendingConnectionId is back at 0 when
 * the call ends, whether or not a window came up.
 */
#include "editor/inspector/OpenInspector.h"

#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/frames/UpdateUIScope.h"
#include "editor/inspector/FollowStage.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/classlib/app/DocTemplate.h"
#include "platform/classlib/app/Document.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/playercore/DesignTimeApi.h"

namespace {

CMultiDocTemplate& TemplateFor(const ODBBaseClassPtr& object, bool sceneItems) {
    // The null test also guards the Kind call below.
    if (sceneItems || !object) return EditorApp().GetTemplate(IDR_SCENE_ITEM_INSPECTOR);
    return EditorApp().GetTemplate(object.Kind() == ObjectKind::Class ? IDR_CLASS_INSPECTOR : IDR_OBJECT_INSPECTOR);
}

VAROObjW* NewInspector(CMultiDocTemplate& kind) {
    // A null path asks the template for a new, empty document; the frame is reached through its
    // first view.
    const CDocument* document = kind.OpenDocumentFile(nullptr);
    VAROObjW* frame = document ? InspectorOf(*document->GetViews().front()) : nullptr;
    if (frame) frame->JoinFrameLists();
    return frame;
}

VAROObjW* ReuseInspector(CMultiDocTemplate& kind) {
    auto* frame = dynamic_cast<VAROObjW*>(LastFocusedInspector);
    if (!frame) return nullptr;
    // CommitEditor is not asked while a commit is pending. The window may be gone after it, so the
    // frame is checked before further use; a new inspector opens in either case.
    const bool isFree = frame->GetPendingCommit() == PendingCommit::None && frame->CommitEditor();
    if (!isFree || !CWnd::IsLive(frame)) return NewInspector(kind);
    CDocument* document = frame->GetActiveDocument();
    document->OnNewDocument();
    kind.InitialUpdateFrame(frame, document);
    return frame;
}

}  // namespace

void OpenPropertyInspector(ODBBaseClassPtr object, bool newWindow, unsigned /*connectionId*/, DWORD* sceneObjectIds,
                           bool sceneItems, PendingCommit pending, ODBBaseClassPtr replaced) {
    const ModuleStateGuard moduleState;
    RegisterSceneCallbacks();
    const UpdateUIScope noUpdatesMeanwhile;
    const win::ScopeExit endOpening([] { PendingConnectionId = 0; });

    CMultiDocTemplate& kind = TemplateFor(object, sceneItems);
    VAROObjW* frame = newWindow || !object ? NewInspector(kind) : ReuseInspector(kind);
    if (!frame) return;
    const CallScope keepAlive(*frame);
    if (!object) return frame->ShowSceneItemsWithoutObject(sceneObjectIds);
    frame->ShowObject(object, sceneObjectIds, sceneItems, pending, replaced);
    // With ids {12, 0} and anchor 7 the caller's array becomes {7, 0}. For several ids the anchor
    // id is 0 and the array is left alone.
    if (sceneObjectIds && frame->GetAnchorId() != 0) sceneObjectIds[0] = frame->GetAnchorId();
}

void ViewObjectInstance(ODBBaseClassPtr object) {
    OpenPropertyInspector(object, /*newWindow=*/true, 0, nullptr, /*sceneItems=*/false, PendingCommit::None, nullptr);
}

void ShowObjectsWindow(ODBBaseClassPtr object, BOOL newWindow, int connection, DWORD* sceneObjectIds, BOOL sceneItems) {
    OpenPropertyInspector(object, newWindow, connection, sceneObjectIds, sceneItems, PendingCommit::None, nullptr);
}
