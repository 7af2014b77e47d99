// The window of a property inspector: a property tree on the left and, on the right, a second tree or the editor of
// the selected value.
#pragma once

#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/views/BasePropTree.h"
#include "editor/inspector/PendingCommit.h"
#include "platform/classlib/gdi/GdiObjects.h"

class VAROObjW : public CVAROFrame {
    DECLARE_DYNCREATE(VAROObjW)

    void RefreshAll() override;
    // Unlike OnClose it asks nothing, and stores nothing.
    BOOL DestroyWindow() override;

    // These three decide what the window shows. `ids` is null or ends with 0.
    void ShowObject(ODBBaseClassPtr object, const DWORD* ids, bool sceneItems, PendingCommit pending,
                    ODBBaseClassPtr replaced);
    void ShowSceneItemsWithoutObject(const DWORD* ids);
    void ShowSceneSelection(const DWORD* ids);
    // The scene object is going away, so nothing that is still in an editor may be written to it.
    void ForgetSceneObject(DWORD id);

    // Puts class or instance property trees into both panes. Each is the other's companion by its place.
    void SetTreeKind(bool classTrees);
    // False, with nothing done, when the pane holds a view of exactly that class. The modes are for a tree.
    bool ReplaceView(int row, int column, const CRuntimeClass* viewClass, TreeMode treeMode, FetchMode fetchMode);

    // The view of that class in the right pane, made unless it is there. Null when the window has gone meanwhile.
    template <class View>
    View* ShowInRightPane() {
        ReplaceView(0, Pane::Right, RUNTIME_CLASS(View), TreeMode::CompanionProperties, FetchMode::AllProperties);
        return GetPane<View>(Pane::Right);
    }

    // Shows and loads the form that suits the image of a widget property's item; without one the pane stays as it is.
    void ShowWidgetEditor(BasePropTree& tree, HTREEITEM item);

    // The two calls of PaneEditor, for whatever is in the right pane. The left tree makes the first before its
    // selection moves or it refills, and the second for every item that it deletes.
    bool CommitEditor();
    void ForgetEditorItem(HTREEITEM item);

    BasePropTree* GetMainTree() const { return GetPane<BasePropTree>(Pane::Left); }
    PendingCommit GetPendingCommit() const { return m_pendingCommit; }

    // The palette stays the picture view's. Gives the previous one.
    CPalette* SetPalette(CPalette* palette);

    // Asks about a pending commit and stores what the editor holds; either may keep the window open.
    void OnClose();
    void OnUpdateNow();

protected:
    BOOL OnCreateClient(CREATESTRUCT* cs, CCreateContext* context) override;
    void OnRefreshTick() override;

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnDestroy();
    void OnSetFocus(CWnd* previous);
    void OnActivateApp(BOOL active, DWORD thread);
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(CWnd* changer);
    BOOL OnHelpInfo(HELPINFO* info);

    void OnPrint(UINT command);
    void OnInherited(UINT command);
    void OnDuplicateWindow();
    void OnThumbtack() { m_thumbtack = !m_thumbtack; }
    void OnAbout();
    void OnHelpOnHelp();
    void OnUpdateCommand(CCmdUI* ui);

    bool RealizePalette(bool background);
    void DropQueuedWork();
    bool ConfirmPendingCommit();
    void StorePendingInstance();
    ODBBaseClassPtr GetShownObject() const;

    void SetSelection(const DWORD* ids);
    void UseSceneItemsToolBar();
    void FillPanes(bool classTrees, const ODBBaseClassPtr& object);
    void SetDocumentTitle(const CString& title);

    bool m_showInherited = true;
    PendingCommit m_pendingCommit = PendingCommit::None;
    ODBBaseClassPtr m_replacedInstance;
    ODBBaseClassPtr m_inspected;
    CPalette* m_palette = nullptr;
    bool m_replacingViews = false;
};

// Null when the view lies in another kind of frame.
inline VAROObjW* InspectorOf(const CWnd& view) {
    return dynamic_cast<VAROObjW*>(view.GetParentFrame());
}

// Apply what the jobs have posted for the property trees of all inspectors. TRUE MEANS THAT THERE WAS NOTHING TO DO.
bool DrainDiPropTreeQueue();
bool DrainClsPropTreeQueue();
