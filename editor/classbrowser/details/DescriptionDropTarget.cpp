#include "editor/classbrowser/details/DescriptionDropTarget.h"

#include "editor/classbrowser/details/DescriptionEditor.h"
#include "editor/classbrowser/panes/PaneMenu.h"
#include "editor/foundation/FoundationIds.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

DROPEFFECT CDescDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    m_rightButton = keyState & MK_RBUTTON;
    return OnDragOver(window, data, keyState, point);
}

DROPEFFECT CDescDropTarget::OnDragOver(CWnd*, COleDataObject* data, DWORD, CPoint) {
    return m_editor.IsWritable() && data->IsDataAvailable(CF_TEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DROPEFFECT CDescDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT effect, DROPEFFECT allowed, CPoint point) {
    m_dropCommand = ID_DROP_COPY;
    m_allowedEffects = allowed;
    if (effect != DROPEFFECT_NONE && m_rightButton) ShowDropMenu(effect, point);
    return kDropNotHandled;
}

void CDescDropTarget::ShowDropMenu(DROPEFFECT effect, CPoint point) {
    m_editor.GetParentFrame()->SetActiveView(&m_editor);
    m_editor.ClientToScreen(&point);
    TrackPaneMenu(m_editor, IDR_DROP_POPUP, point, effect == DROPEFFECT_COPY ? ID_DROP_COPY : ID_DROP_MOVE);
}

BOOL CDescDropTarget::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint) {
    if (m_dropCommand == ID_DROP_CANCEL) return FALSE;
    const win::UniqueGlobal block(data->GetGlobalData(CF_TEXT));
    const win::LockedGlobal text(block.Get());
    if (!text) return FALSE;
    m_editor.DropText(std::string(win::BoundedText(text.Bytes())).c_str());
    return TRUE;
}

void CDescDropTarget::SetDropCommand(UINT command) {
    if (command == ID_DROP_COPY || command == ID_DROP_MOVE || command == ID_DROP_REFERENCE ||
        command == ID_DROP_CANCEL) {
        m_dropCommand = command;
    }
}

void CDescDropTarget::OnUpdateDropCommand(CCmdUI* ui) const {
    ui->Enable(ui->m_nID == ID_DROP_CANCEL || (m_allowedEffects & DROPEFFECT_COPY));
}
