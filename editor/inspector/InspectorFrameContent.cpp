// What an inspector window shows: its mode, its scene objects and its title.
#include "editor/foundation/Texts.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/SceneItems.h"
#include "platform/classlib/app/Document.h"
#include "platform/playercore/ApplicationProperty.h"

namespace {

WindowMode ModeFor(bool isClass, PendingCommit pending, bool sceneItems) {
    // A pending commit outranks scene items: an instance with Add and sceneItems true gives
    // PendingInstance, not SceneInstance.
    if (pending != PendingCommit::None) return isClass ? WindowMode::PendingClass : WindowMode::PendingInstance;
    if (sceneItems) return isClass ? WindowMode::SceneClass : WindowMode::SceneInstance;
    return isClass ? WindowMode::Class : WindowMode::Instance;
}

}  // namespace

// `object` must not be null; OpenPropertyInspector sends that case to ShowSceneItemsWithoutObject.
void VAROObjW::ShowObject(ODBBaseClassPtr object, const DWORD* ids, bool sceneItems, PendingCommit pending,
                          ODBBaseClassPtr replaced) {
    const bool isClass = object.Kind() == ObjectKind::Class;
    if (sceneItems) UseSceneItemsToolBar();
    // Goes before the members change: it detaches the editor and drops queued work that belongs to
    // the old content, and the title below needs the new selection.
    SetSelection(ids);
    m_mode = ModeFor(isClass, pending, sceneItems);
    m_pendingCommit = pending;
    m_replacedInstance = replaced;
    m_inspected = object;

    const bool showsBackground = m_selection.IsEmpty() || m_selection.Contains(kBackgroundObjectId);
    if (m_mode == WindowMode::SceneClass && showsBackground) {
        SetDocumentTitle(LoadText(IDS_BACKGROUND_OBJECT));
    } else {
        SetDocumentTitle(sceneItems ? MakeInspectorCaption(object, m_selection) : CString(object->GetName()));
    }
    FillPanes(isClass, object);
}

void VAROObjW::ShowSceneItemsWithoutObject(const DWORD* ids) {
    UseSceneItemsToolBar();
    SetSelection(ids);
    // SetSelection has just derived both ids and cleared m_noSingleObject, so these settings have
    // to follow it.
    SetObjectId(0);
    SetAnchorId(0);
    m_mode = WindowMode::SceneClass;
    m_noSingleObject = true;
    SetDocumentTitle(LoadText(m_selection.IsMultiple() ? IDS_MULTIPLE_SELECTION : IDS_LOCAL_WIDGET));
    FillPanes(/*classTrees=*/true, nullptr);
}

void VAROObjW::ShowSceneSelection(const DWORD* ids) {
    const CallScope keepAlive(*this);
    // The stage has moved on already, so Cancel cannot keep the old selection.
    CommitEditor();
    if (!m_hWnd) return;

    SetSelection(ids);
    const bool isLocalWidget = GetObjectId() != 0 && !IsBoundToDatabase(GetObjectId());
    m_noSingleObject = isLocalWidget || m_selection.IsMultiple();
    // The anchor goes first: a widget with id 12 inside anchor 7 shows the database object of 7.
    // The widget's own id counts when there is no anchor.
    const ODBBaseClassPtr object = DatabaseObjectOf(GetAnchorId() != 0 ? GetAnchorId() : GetObjectId());
    const bool showsInstance = object.Kind() == ObjectKind::DataInstance;
    m_mode = showsInstance ? WindowMode::SceneInstance : WindowMode::SceneClass;

    if (m_selection.IsEmpty()) {
        SetDocumentTitle(LoadText(IDS_NO_ITEMS_SELECTED));
    } else {
        // MakeInspectorCaption gives an empty text for a widget that is not bound, hence the
        // separate title.
        SetDocumentTitle(isLocalWidget ? LoadText(IDS_LOCAL_WIDGET) : MakeInspectorCaption(object, m_selection));
    }
    FillPanes(/*classTrees=*/!showsInstance, object);
}

void VAROObjW::ForgetSceneObject(DWORD id) {
    // A running job may be walking the list, so the removal waits for it.
    WaitForDbThread();
    m_selection.remove(id);
}

void VAROObjW::SetSelection(const DWORD* ids) {
    // What is under way was meant for the old content, and a running job may be reading the list.
    ForgetEditorItem(TVI_ROOT);
    DropQueuedWork();

    m_selection.clear();
    for (; ids && *ids != 0; ++ids) m_selection.AddTail(*ids);
    m_noSingleObject = false;
    // For ids {5, 8, 0} the object id is 0, and FindAnchorId then gives 0 as well; for {5, 0} it
    // is 5, and the anchor is looked up from there.
    SetObjectId(m_selection.IsMultiple() ? 0 : m_selection.GetFirst());
    SetAnchorId(FindAnchorId(GetObjectId()));
}

void VAROObjW::UseSceneItemsToolBar() {
    // The tool bar is loaded on the first call; later ones just show it.
    if (!std::exchange(m_sceneItemsWindow, true)) m_toolBar.LoadToolBar(IDR_SCENE_ITEM_INSPECTOR);
    ShowControlBar(&m_toolBar, /*show=*/TRUE);
    RecalcLayout();
}

void VAROObjW::FillPanes(bool classTrees, const ODBBaseClassPtr& object) {
    // The trees have to be of the right kind before the hint goes out. The null sender means that
    // no view is left out.
    SetTreeKind(classTrees);
    if (CDocument* document = GetActiveDocument()) {
        document->UpdateAllViews(nullptr, kHintRefreshProperties, AsUpdateObject(object));
    }
}

void VAROObjW::SetDocumentTitle(const CString& title) {
    // The qualified name calls the base version directly, past any override in the document's own
    // class.
    GetActiveDocument()->CDocument::SetTitle(title);
}
