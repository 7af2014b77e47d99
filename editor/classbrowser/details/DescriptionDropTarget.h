// Takes the text that is dropped on a class's description.
#pragma once

#include "platform/classlib/ole/OleDropTarget.h"

class CDescEdit;

class CDescDropTarget : public COleDropTarget {
public:
    explicit CDescDropTarget(CDescEdit& editor) : m_editor(editor) {}

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT effect, DROPEFFECT allowed,
                        CPoint point) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

    // An item of the drop menu was highlighted. The last one decides, however the menu closes.
    void SetDropCommand(UINT command);
    void OnUpdateDropCommand(CCmdUI* ui) const;

private:
    void ShowDropMenu(DROPEFFECT effect, CPoint point);

    CDescEdit& m_editor;
    bool m_rightButton = false;
    UINT m_dropCommand = 0;
    DROPEFFECT m_allowedEffects = DROPEFFECT_NONE;
};
