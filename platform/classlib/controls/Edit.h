// An edit control.
#pragma once

#include "platform/classlib/windows/Wnd.h"

// Positions are character indexes from 0, and a selection ends one past its last character: 2 to 5
// covers three characters.
class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
    }

    BOOL GetModify() const { return Send(EM_GETMODIFY); }
    void SetModify(BOOL modified = TRUE) { Send(EM_SETMODIFY, modified); }
    // Reads the window style, which EM_SETREADONLY updates, so no copy of the flag is kept here.
    bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return Send(EM_SETREADONLY, readOnly); }
    // Zero asks for the control's largest limit. The limit holds back typing and pasting, not text
    // set by the program.
    void LimitText(int length = 0) { Send(EM_LIMITTEXT, length); }

    void GetSel(int& start, int& end) const { Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), &end); }
    // 0 and -1 select everything; a start of -1 removes the selection.
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, start, end); }
    void ReplaceSel(const char* text, BOOL canUndo = FALSE) { Send(EM_REPLACESEL, canUndo, text); }
    int GetLineCount() const { return Send(EM_GETLINECOUNT); }
    // The index of the character nearest to a point of the client area.
    int CharFromPos(CPoint point) const { return LOWORD(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(point.x, point.y))); }

    BOOL CanUndo() const { return Send(EM_CANUNDO); }
    BOOL Undo() { return Send(EM_UNDO); }
    void Cut() { Send(WM_CUT); }
    void Copy() { Send(WM_COPY); }
    void Paste() { Send(WM_PASTE); }
    // Deletes the selected text only, without touching the clipboard.
    void Clear() { Send(WM_CLEAR); }
};
