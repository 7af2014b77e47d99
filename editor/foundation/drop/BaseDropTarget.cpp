#include "editor/foundation/drop/BaseDropTarget.h"

#include <algorithm>

#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/drop/ActiveDrag.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/views/View.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/classlib/windows/Menu.h"

namespace {

constexpr UINT kDropCommands[] = {ID_DROP_COPY, ID_DROP_COPY_INHERIT, ID_DROP_MOVE, ID_DROP_REFERENCE, ID_DROP_CANCEL};

bool IsCopyOrMove(DROPEFFECT effect) {
    return effect == DROPEFFECT_COPY || effect == DROPEFFECT_MOVE;
}

bool IsClassForAnotherFamily(const DropState& drop) {
    return drop.m_rule == DropRule::ClassOnClass && drop.m_familyLevel &&
           drop.m_payload->familyName != NameOf(FamilyOf(drop.m_targetObject));
}

void MakeActiveView(CWnd& window) {
    // A menu closes at a click elsewhere only while its program is in front.
    ::SetForegroundWindow(::GetAncestor(window.m_hWnd, GA_ROOT));
    auto* view = dynamic_cast<CView*>(&window);
    if (CFrameWnd* frame = window.GetParentFrame(); frame && view) frame->SetActiveView(view);
}

}  // namespace

DROPEFFECT CBaseDropTarget::OnDragEnter(CWnd* view, COleDataObject* data, DWORD keyState, CPoint point) {
    ResetDropState(EditorApp().GetOpenScene().IsLive());
    m_rightButton = keyState & MK_RBUTTON;
    return CBaseDropTarget::OnDragOver(view, data, keyState, point);
}

DROPEFFECT CBaseDropTarget::OnDragOver(CWnd* view, COleDataObject* data, DWORD, CPoint point) {
    DrawTargetFeedback(*view, GetFeedbackRect(*view, point));
    const bool accepted = !ActiveDrag::IsPointOnDraggedItem(view->m_hWnd, point) && EvaluateDropAt(*view, point, *data);
    return accepted ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DROPEFFECT CBaseDropTarget::OnDragScroll(CWnd* view, DWORD keyState, CPoint point) {
    // The outline would be scrolled away from where it is remembered.
    if (m_scrolling) EraseTargetFeedback(*view);
    const DROPEFFECT effect = COleDropTarget::OnDragScroll(view, keyState, point);
    m_scrolling = effect & DROPEFFECT_SCROLL;
    return effect;
}

DROPEFFECT CBaseDropTarget::OnDropEx(CWnd* view, COleDataObject* data, DROPEFFECT effect, DROPEFFECT allowed,
                                     CPoint point) {
    if (m_rule != DropRule::None && IsCopyOrMove(effect) && m_rightButton) ShowDropMenu(*view, point, effect, allowed);
    return COleDropTarget::OnDropEx(view, data, effect, allowed, point);
}

BOOL CBaseDropTarget::OnDrop(CWnd* view, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    EraseTargetFeedback(*view);
    const win::ScopeExit finish([this] { FreePayload(); });
    if (m_sourceKind != DropKind::Files) return PerformDrop(*view, *data, effect, ActiveDrag::HoldsBlock());
    return m_rule != DropRule::None && m_dropCommand != ID_DROP_CANCEL &&
           ForwardDroppedFiles(*data, view->m_hWnd, point);
}

void CBaseDropTarget::OnDragLeave(CWnd* view) {
    EraseTargetFeedback(*view);
    FreePayload();
}

void CBaseDropTarget::DrawTargetFeedback(CWnd& view, const CRect& rect) {
    if (rect == m_feedbackRect) return;
    const CRect old = std::exchange(m_feedbackRect, rect);
    if (!view.m_hWnd) return;
    if (!old.IsRectEmpty()) ::RedrawWindow(view.m_hWnd, &old, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (!rect.IsRectEmpty()) ::DrawFocusRect(win::ClientDC(view.m_hWnd), &rect);
}

void CBaseDropTarget::ResetDropState(bool sceneOpen) {
    static_cast<DropState&>(*this) = {};
    m_sceneOpen = sceneOpen;
}

bool CBaseDropTarget::Refuse(UINT textId, bool silent) {
    if (!silent) AppMessageBox(textId);
    return false;
}

bool CBaseDropTarget::IdentifySource(const COleDataObject& data, bool silent) {
    if (QuillonObjectFormat == 0 || !data.IsDataAvailable(QuillonObjectFormat)) {
        if (AcceptsSource(data, nullptr, silent)) m_sourceKind = DropKindOfStandardData(data);
        return m_sourceKind != DropKind::None;
    }
    std::optional<PayloadContent> payload = GetPrivateData(data, QuillonObjectFormat);
    if (!payload || payload->objectKind == ObjectKind::Other || !AcceptsSource(data, &*payload, silent)) return false;

    const PayloadItem& first = payload->items.front();
    m_sourceKind = first.IsFolder() ? DropKindOfFolder(first.folderCode) : DropKindOfObject(payload->objectKind);
    m_sourceFolderFlag = first.IsGroup();
    m_sourceFolderCode = first.folderCode;
    m_payload = std::move(payload);
    return m_sourceKind != DropKind::None;
}

bool CBaseDropTarget::BeginEvaluation(const COleDataObject& data, bool silent) {
    static_cast<DropPosition&>(*this) = {};
    return m_sourceKind != DropKind::None || IdentifySource(data, silent);
}

bool CBaseDropTarget::EndEvaluation(DropKind targetKind, BaseTree* tree, ODBBaseClassPtr target, bool silent) {
    const DbUpdateScope block(/*callerHoldsBlock=*/silent && ActiveDrag::HoldsBlock(), /*noBusyCallback=*/silent);
    m_rule = block ? EvaluateDropRule(m_sourceKind, targetKind, tree, target, silent) : DropRule::None;
    if (m_rule == DropRule::None) return false;
    m_targetKind = targetKind;
    m_targetObject = std::move(target);
    return true;
}

bool CBaseDropTarget::PerformDrop(CWnd& view, const COleDataObject& data, DROPEFFECT effect, bool blockHeld) {
    if (m_rule == DropRule::None || !IsCopyOrMove(effect) || m_dropCommand == ID_DROP_CANCEL) return false;
    const std::optional<DroppedData> dropped = FetchDroppedData(data, m_sourceKind);
    if (!dropped) return false;
    if (m_dropCommand == ID_DROP_MOVE) {
        OnDropMove(view, *dropped, blockHeld);
    } else {
        OnDropCopy(view, *dropped, blockHeld);
    }
    return true;
}

void CBaseDropTarget::PasteClipboard(CWnd& view, const std::function<bool(const COleDataObject&)>& evaluate) {
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard()) return;
    const CallScope keepAlive(view);
    ResetDropState(EditorApp().GetOpenScene().IsLive());
    const win::ScopeExit finish([this] { FreePayload(); });
    if (evaluate(clipboard) && !PerformDrop(view, clipboard, DROPEFFECT_COPY, /*blockHeld=*/false)) {
        AppMessageBox(IDS_NOTHING_PASTED);
    }
}

void CBaseDropTarget::SetDropCommand(UINT command) {
    if (std::ranges::count(kDropCommands, command) > 0) m_dropCommand = command;
}

void CBaseDropTarget::OnUpdateDropCommand(CCmdUI* ui) {
    ui->Enable(m_targetView && IsDropCommandEnabled(ui->m_nID, *m_targetView, m_allowedEffects));
}

void CBaseDropTarget::ShowDropMenu(CWnd& view, CPoint point, DROPEFFECT effect, DROPEFFECT allowed) {
    m_dropCommand = ID_DROP_CANCEL;
    CMenu menu;
    if (!menu.LoadMenu(IDR_DROP_POPUP)) return;
    CMenu& popup = *menu.GetSubMenu(0);
    if (IsClassForAnotherFamily(*this)) {
        popup.InsertMenu(ID_DROP_MOVE, MF_BYCOMMAND, ID_DROP_COPY_INHERIT, LoadText(IDS_COPY_WITH_INHERITANCE));
    }
    const win::ScopedValue showing(m_targetView, &view);
    m_allowedEffects = allowed;
    for (const UINT command : kDropCommands) {
        CCmdUI state(command);
        OnUpdateDropCommand(&state);
        popup.EnableMenuItem(command, state.IsEnabled() ? MF_ENABLED : MF_GRAYED);
    }
    popup.SetDefaultItem(effect == DROPEFFECT_COPY ? ID_DROP_COPY : ID_DROP_MOVE);

    MakeActiveView(view);
    ::ClientToScreen(view.m_hWnd, &point);
    // The view owns the menu: a frame would grey every item, since none has a command handler.
    const UINT chosen = popup.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, &view);
    SetDropCommand(chosen ? chosen : ID_DROP_CANCEL);
}
