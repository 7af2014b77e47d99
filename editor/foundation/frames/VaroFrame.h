// The frame base of the Class Browser and the inspectors.
#pragma once

#include "editor/foundation/ViewModes.h"
#include "editor/foundation/frames/EditorFrame.h"
#include "editor/foundation/frames/SelectionList.h"

// It opens at two thirds of the screen's size.
class CVAROFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CVAROFrame)

    // Reloads everything that the window shows.
    virtual void RefreshAll() {}
    virtual void ShowBusy(bool busy);

    // Makes this the head of FramesNewestFirst and the tail of OpeningOrderFrameList, also when it is listed already.
    void JoinFrameLists();
    // Also hands LastFocusedInspector on to the next inspector. Destroying the window does this by itself.
    void LeaveFrameLists();

    // Of the inspected scene object; 0 for none or several.
    void SetAnchorId(DWORD id) { m_anchorId = id; }
    DWORD GetAnchorId() const { return m_anchorId; }
    void SetObjectId(DWORD id) { m_objectId = id; }
    DWORD GetObjectId() const { return m_objectId; }

    // Whoever opens or rebuilds the window sets these.
    WindowMode m_mode = WindowMode::ClassBrowser;
    unsigned m_connectionId = 0;
    bool m_noSingleObject = false;    // it shows several scene objects, or one without a database object
    bool m_sceneItemsWindow = false;  // it was opened for scene items
    bool m_thumbtack = false;         // it follows the selection on the stage
    SelectionList m_selection;

protected:
    // CreateBars, with the indicators of the three lock keys.
    bool CreateStandardBars(UINT toolBarId);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_anchorId = 0;
    DWORD m_objectId = 0;
};

// Null when the view lies in another kind of frame.
inline CVAROFrame* VaroFrameOf(const CWnd& view) {
    return dynamic_cast<CVAROFrame*>(view.GetParentFrame());
}
