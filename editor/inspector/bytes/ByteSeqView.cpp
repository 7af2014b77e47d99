/*
 * Shows the bytes of a property as a hexadecimal dump in an edit control and writes them back when
 * the text has changed. LoadValue fills the control and notes the tree item; the key handlers drop
 * input that does not belong in a dump, the control makes the edit, and WindowProc then has the
 * layout restored. CommitValue finds the property again through the noted item, so that item must
 * be forgotten as soon as the tree deletes it.
 */
#include "editor/inspector/bytes/ByteSeqView.h"

#include <algorithm>

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/inspector/bytes/HexDump.h"
#include "platform/win/Text.h"

namespace {

constexpr char kDumpFace[] = "Courier";

bool MayChangeText(UINT message) {
    // WM_KEYDOWN is here because Delete edits the text without a WM_CHAR. WM_SETTEXT is not, so
    // loading a value does not go through RestoreLayout.
    return message == WM_CHAR || message == WM_KEYDOWN || message == WM_PASTE || message == WM_CUT ||
           message == WM_CLEAR || message == WM_UNDO || message == EM_UNDO;
}

// The number pad sends the same codes without the flag.
bool IsNavigationCode(UINT code, UINT flags) {
    // As characters the codes from VK_PRIOR (0x21) to VK_DELETE (0x2E) are '!' to '.', so the flag
    // is also what keeps a typed full stop out of the dump.
    return code >= VK_PRIOR && code <= VK_DELETE && (flags & KF_EXTENDED);
}

bool IsDumpKey(UINT key, UINT flags) {
    return IsHexDigit(static_cast<char>(key)) || key == VK_RETURN || key == VK_SPACE || key == VK_INSERT ||
           key == VK_CANCEL || key == VK_BACK || IsNavigationCode(key, flags);
}

bool IsDumpCharacter(UINT character, UINT flags) {
    if (character == '\r') return false;
    // Ctrl lets the rest through, since the edit control takes copy, paste and undo as control
    // characters: Ctrl+V arrives as 22.
    return ::GetKeyState(VK_CONTROL) < 0 || IsHexDigit(static_cast<char>(character)) || character == '\n' ||
           character == '\b' || character == VK_CANCEL || IsNavigationCode(character, flags);
}

std::string ReadDump(PropertyInfo& property) {
    const DBThreadHold hold;
    const SmartRef<ByteSequence> bytes = property.GetByteSequence();
    return bytes ? FormatHexDump(bytes->Bytes()) : std::string();
}

bool WriteDump(PropertyInfo& property, const std::string& dump) {
    const DBThreadHold hold;
    if (!property.GetByteSequence()) return property.SetValueAsString(ParseHexDump(dump).c_str());
    const win::Bytes bytes = ParseHexBytes(dump);
    return property.SetByteSequence(ByteSequence::Create(bytes.data(), bytes.size()));
}

}  // namespace

IMPLEMENT_DYNCREATE(CByteSeqView, CEditView)

BEGIN_MESSAGE_MAP(CByteSeqView, CEditView)
    ON_WM_CREATE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

int CByteSeqView::OnCreate(CREATESTRUCT* cs) {
    if (CEditView::OnCreate(cs) == -1) return -1;
    LOGFONT font{};
    ::GetObject(GetFont() ? GetFont() : ::GetStockObject(SYSTEM_FONT), sizeof font, &font);
    win::CopyText(font.lfFaceName, kDumpFace);
    // The columns have to line up also where that face is missing.
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    // The control does not own the font, so m_font has to live as long as the view uses it.
    if (m_font.CreateFontIndirect(&font)) SetFont(m_font, /*redraw=*/FALSE);
    return 0;
}

void CByteSeqView::LoadValue(SmartRef<PropertyInfo> property, bool readOnly, BaseTree* tree) {
    // A null property clears tree and item too, so a later CommitValue does nothing even though
    // the old text remains.
    m_tree = property ? tree : nullptr;
    m_item = m_tree ? m_tree->GetSelectedItem() : nullptr;
    if (property) {
        SetWindowText(ReadDump(*property).c_str());
        SetCaret(GetWindowTextLength());
        GetEditCtrl().SetReadOnly(readOnly);
        // Reset after the text is set, or filling the control could count as an edit.
        m_modified = false;
    }
    RedrawWindow();
}

bool CByteSeqView::CommitValue() {
    if (!m_modified || !m_item || !IsLive(m_tree)) return false;
    const auto property = m_tree->GetItemObject(m_item).As<PropertyInfo>();
    if (!property) return false;
    // Cleared before the write, so a commit that arrives during it or its report finds nothing to
    // do. The result goes to Reported; true tells the caller just that a write was tried.
    m_modified = false;
    GetEditCtrl().SetModify(FALSE);
    Reported(WriteDump(*property, GetWindowText().Str()), property);
    return true;
}

bool CByteSeqView::CommitPending() {
    CommitValue();
    return true;
}

void CByteSeqView::ForgetItem(HTREEITEM item) {
    if (item == m_item || item == TVI_ROOT) m_item = nullptr;
}

// The layout is restored when the control has finished an edit, however many notifications and messages that took.
LRESULT CByteSeqView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent while an edit is under way go straight on, so the outermost one restores the
    // layout once.
    if (m_editing || !MayChangeText(message)) return CEditView::WindowProc(message, wParam, lParam);
    const win::ScopedValue editing(m_editing, true);
    const int editStart = GetSelection().first;
    m_layoutDisturbed = false;
    const LRESULT result = CEditView::WindowProc(message, wParam, lParam);
    if (m_layoutDisturbed && m_hWnd) RestoreLayout(editStart);
    return result;
}

void CByteSeqView::OnChange() {
    m_modified = true;
    m_layoutDisturbed = true;
}

void CByteSeqView::OnKeyDown(UINT key, UINT, UINT flags) {
    if (!IsDumpKey(key, flags)) return;
    // In "12 34" with the caret at 2, Delete first moves to position 3 and then removes the digit
    // there.
    if (key == VK_DELETE) SkipSeparators(Direction::Forward);
    Default();
    if (key == VK_LEFT) LeaveSeparatorColumn(Direction::Back);
    if (key == VK_RIGHT) LeaveSeparatorColumn(Direction::Forward);
}

void CByteSeqView::OnChar(UINT character, UINT, UINT flags) {
    if (!IsDumpCharacter(character, flags)) {
        ::MessageBeep(MB_OK);
        return;
    }
    if (character == '\b') SkipSeparators(Direction::Back);
    Default();
}

void CByteSeqView::OnLButtonDown(UINT, CPoint) {
    Default();
    LeaveSeparatorColumn(Direction::Back);
}

std::pair<int, int> CByteSeqView::GetSelection() const {
    int start = 0;
    int end = 0;
    GetEditCtrl().GetSel(start, end);
    return {start, end};
}

void CByteSeqView::SetCaret(int position) {
    GetEditCtrl().SetSel(position, position);
    SendMessage(EM_SCROLLCARET);
}

// A deleted separator would come back at once, so the deleting keys go on to the next digit.
void CByteSeqView::SkipSeparators(Direction direction) {
    auto [caret, end] = GetSelection();
    if (caret != end) return;
    const CString text = GetWindowText();
    if (direction == Direction::Back) {
        while (caret > 0 && IsDumpSeparator(text[caret - 1])) --caret;
    } else {
        while (caret < text.GetLength() && IsDumpSeparator(text[caret])) ++caret;
    }
    SetCaret(caret);
}

void CByteSeqView::LeaveSeparatorColumn(Direction direction) {
    const auto [caret, end] = GetSelection();
    const auto lineStart = SendMessage(EM_LINEINDEX, SendMessage(EM_LINEFROMCHAR, caret));
    // A selection is left alone. If a byte takes 3 columns, caret 2 in "12 34" lies in column 2
    // and goes to 1 or 3, depending on the direction.
    if (caret != end || (caret - lineStart) % kDumpColumnsPerByte != kDumpColumnsPerByte - 1) return;
    if (direction == Direction::Back) return SetCaret(caret - 1);
    if (caret == GetWindowTextLength()) {
        // The last byte has no separator yet. Adding it changes no byte.
        const win::ScopedValue unchanged(m_modified, m_modified);
        // ReplaceSel raises OnChange, which sets both flags; without this one WindowProc would run
        // RestoreLayout for the added space.
        const win::ScopedValue inShape(m_layoutDisturbed, m_layoutDisturbed);
        GetEditCtrl().ReplaceSel(" ");
    }
    SetCaret(caret + 1);
}

void CByteSeqView::RestoreLayout(int editStart) {
    const EditedDump edited{GetWindowText().Str(), static_cast<size_t>(GetSelection().second)};
    const EditedDump restored = RestoreDumpLayout(edited, editStart);
    if (restored.text != edited.text) {
        // Replacing moves the caret to the end of the text, and scrolls there.
        const auto same = std::ranges::mismatch(edited.text, restored.text).in1 - edited.text.begin();
        // Just the part from the first difference is replaced: if "12 345" becomes "12 34 5",
        // `same` is 5 and " 5" takes the place of "5".
        GetEditCtrl().SetSel(static_cast<int>(same), static_cast<int>(edited.text.size()));
        const auto firstLine = SendMessage(EM_GETFIRSTVISIBLELINE);
        GetEditCtrl().ReplaceSel(restored.text.c_str() + same);
        // If the first visible line was 10 and is 14 after the replacement, this scrolls by -4,
        // back to 10.
        SendMessage(EM_LINESCROLL, 0, firstLine - SendMessage(EM_GETFIRSTVISIBLELINE));
    }
    SetCaret(static_cast<int>(restored.caret));
}
