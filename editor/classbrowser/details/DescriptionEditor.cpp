#include "editor/classbrowser/details/DescriptionEditor.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/panes/PaneMenu.h"
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/drag/ImageDropSource.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/database/Database.h"
#include "platform/win/Paths.h"

namespace {

constexpr UINT_PTR kPressTimer = 100;
constexpr UINT kPressDelayMs = 10;

}  // namespace

IMPLEMENT_DYNCREATE(CDescEdit, CEditView)

BEGIN_MESSAGE_MAP(CDescEdit, CEditView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_CONTEXTMENU()
    ON_WM_MENUSELECT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_LBUTTONDOWN, OnButtonDown)
    ON_MESSAGE(WM_RBUTTONDOWN, OnButtonDown)
    ON_MESSAGE(WM_LBUTTONUP, OnButtonUp)
    ON_MESSAGE(WM_RBUTTONUP, OnButtonUp)
    ON_COMMAND(ID_DELETE_ITEM, OnEditClear)
    ON_COMMAND(ID_SAVE_DESCRIPTION, OnSave)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ITEM, OnUpdateDelete)
    ON_UPDATE_COMMAND_UI(ID_SAVE_DESCRIPTION, OnUpdateSave)
    ON_UPDATE_COMMAND_UI(ID_DROP_COPY, OnUpdateDropCommand)
    ON_UPDATE_COMMAND_UI(ID_DROP_CANCEL, OnUpdateDropCommand)
END_MESSAGE_MAP()

int CDescEdit::OnCreate(CREATESTRUCT* cs) {
    if (CEditView::OnCreate(cs) == -1) return -1;
    if (!m_dropTarget.Register(this)) AppMessageBox(IDS_REGISTER_DROP_TARGET_FAILED);
    return 0;
}

void CDescEdit::OnDestroy() {
    OnSave();
    m_dropTarget.Revoke();
    CEditView::OnDestroy();
}

void CDescEdit::SetClass(ODBBaseClassPtr cls) {
    if (cls != m_editedClass) {
        if (HasUnsavedEdits()) SaveDescription(/*callerHoldsBlock=*/false);
        GetEditCtrl().SetModify(FALSE);
        m_editedClass = std::move(cls);
    }
    MarkStale();
}

void CDescEdit::MarkStale() {
    *m_descriptionStale = true;
    Invalidate();
}

void CDescEdit::OnPaint() {
    if (m_editedClass && m_descriptionStale->exchange(false)) {
        GetEditCtrl().SetReadOnly(IsClassBuilt(m_editedClass));
        FetchDescription(*this, m_editedClass, m_descriptionStale);
    }
    CEditView::OnPaint();
}

void CDescEdit::ApplyDescriptionNode(RefreshNode& node) {
    const bool cleared = node.action == NodeAction::ClearDescription;
    const ODBBaseClassPtr cls = AdoptItemData(node.object);
    if (cls && cls != m_editedClass) return;
    m_describedClass = cleared ? nullptr : cls;
    SetWindowText(cleared ? "" : node.text.GetString());
    m_showsNoDescription = !cleared && node.text == LoadText(IDS_NO_DESCRIPTION);
    GetEditCtrl().SetModify(FALSE);
    Invalidate();
}

// The stand-in text says that there is no description; it is not to become the first part of one.
void CDescEdit::OnSetFocus(CWnd* previous) {
    CEditView::OnSetFocus(previous);
    if (!std::exchange(m_showsNoDescription, false) || !IsWritable()) return;
    SetWindowText("");
    GetEditCtrl().SetModify(FALSE);
}

bool CDescEdit::IsWritable() const {
    return m_editedClass && m_editedClass == m_describedClass && !GetEditCtrl().IsReadOnly();
}

void CDescEdit::OnSave() {
    if (HasUnsavedEdits()) SaveDescription(/*callerHoldsBlock=*/false);
}

void CDescEdit::DropText(const CString& text) {
    if (!IsWritable()) return;
    if (HasSelection()) {
        GetEditCtrl().ReplaceSel(text);
    } else {
        SetWindowText(text);
    }
    // A drag that began in the editor's own windows has the block; one from another program has not.
    SaveDescription(/*callerHoldsBlock=*/CurrentDbThread && CurrentDbThread->IsThreadBlocked());
    MarkStale();
}

void CDescEdit::SaveDescription(bool callerHoldsBlock) {
    const CallScope keepAlive(*this);
    const auto cls = m_editedClass.As<ClassData>();
    const CString text = GetWindowText();
    // Timers run behind the question, and whatever they do to this editor must not ask it again.
    GetEditCtrl().SetModify(FALSE);
    if (cls && IsUpdateConfirmed(IDS_CONFIRM_CHANGE_DESCRIPTION)) {
        DbUpdateScope update(callerHoldsBlock);
        if (update && cls->SetDescription(text)) return;
        update.End();
        if (update) AppMessageBox(IDS_CANNOT_SET_DESCRIPTION, MB_OK, text);
    }
    GetEditCtrl().SetModify();
}

void CDescEdit::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    // Without a selection Del is no command, but the accelerator would still take it.
    m_keyWasCommand = key != VK_DELETE || HasSelection();
    if (m_keyWasCommand && TranslateFrameAccelerator()) return;
    m_keyWasCommand = false;
    CEditView::OnKeyDown(key, repeats, flags);
}

// The host's message loop makes a character of the key before the accelerators see it, and the edit control would act
// on that too.
void CDescEdit::OnChar(UINT character, UINT repeats, UINT flags) {
    const bool isControlCharacter = character < ' ';
    if (!std::exchange(m_keyWasCommand, false) || !isControlCharacter) CEditView::OnChar(character, repeats, flags);
}

void CDescEdit::OnContextMenu(CWnd*, CPoint screenPoint) {
    TrackPaneMenu(*this, IDR_DESCRIPTION_POPUP, screenPoint);
}

void CDescEdit::OnMenuSelect(UINT id, UINT, HMENU) {
    m_dropTarget.SetDropCommand(id);
}

bool CDescEdit::IsOverSelection(CPoint point) const {
    int start = 0;
    int end = 0;
    GetEditCtrl().GetSel(start, end);
    const int character = GetEditCtrl().CharFromPos(point);
    return start != end && character >= start && character <= end;
}

LRESULT CDescEdit::OnButtonDown(WPARAM flags, LPARAM point) {
    if (TakeWithheldPress() || !IsOverSelection(CPoint(point))) return Default();
    m_withheldPress = Press{GetCurrentMessage()->message, flags, point};
    SetTimer(kPressTimer, kPressDelayMs);
    return 0;
}

LRESULT CDescEdit::OnButtonUp(WPARAM, LPARAM) {
    PassWithheldPressOn();
    return Default();
}

void CDescEdit::OnTimer(UINT_PTR id) {
    if (id != kPressTimer) return CEditView::OnTimer(id);
    PassWithheldPressOn();
}

void CDescEdit::OnMouseMove(UINT flags, CPoint point) {
    const bool mayDrag = (flags == MK_LBUTTON || flags == MK_RBUTTON) && GetClientRect().PtInRect(point);
    if (mayDrag && TakeWithheldPress()) return DragSelectedText(flags == MK_RBUTTON);
    PassWithheldPressOn();
    CEditView::OnMouseMove(flags, point);
}

std::optional<CDescEdit::Press> CDescEdit::TakeWithheldPress() {
    if (m_withheldPress) KillTimer(kPressTimer);
    return std::exchange(m_withheldPress, std::nullopt);
}

void CDescEdit::PassWithheldPressOn() {
    if (const auto press = TakeWithheldPress()) DefWindowProc(press->message, press->flags, press->point);
}

void CDescEdit::DragSelectedText(bool rightButton) {
    const CString text = GetSelectedText();
    COleDataSource data;
    data.CacheGlobalData(CF_TEXT, win::CopyToGlobal(text.GetString(), text.GetLength() + 1).Release());
    CImageDropSource source(win::ThisModule(), IDB_ITEM_IMAGES, ItemImage::String, nullptr, rightButton);
    data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, &source);
}
