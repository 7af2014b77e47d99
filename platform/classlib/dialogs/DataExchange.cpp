/*
 * Moves values between a window's controls and its members, in the direction that
 * m_bSaveAndValidate gives. UpdateData makes one CDataExchange and hands it to DoDataExchange,
 * whose DDX_ calls look up their control through PrepareCtrl, which also remembers it for Fail. A
 * refused entry is first explained in a box; Fail then throws, and UpdateData turns that into
 * FALSE. Exchanges before the refused one have already stored their values, and those after it do
 * not run.
 */
#include "platform/classlib/dialogs/DataExchange.h"

#include <charconv>
#include <optional>

#include "platform/classlib/core/Exception.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

// Setting an edit control's text raises EN_CHANGE and resets the caret, so a text that is already
// right is left alone.
void SetTextIfDifferent(HWND control, const std::string& text) {
    if (win::WindowText(control) != text) ::SetWindowText(control, text.c_str());
}

template <class Integer>
void ExchangeInteger(CDataExchange* exchange, int id, Integer& value, UINT complaintId) {
    const HWND control = exchange->PrepareCtrl(id);
    if (!exchange->m_bSaveAndValidate) return SetTextIfDifferent(control, std::to_string(value));

    const std::string text = win::WindowText(control);
    const std::string_view digits = win::Trim(text);
    Integer parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Parsing stops at the first character that does not fit: "12x" gives 12 but leaves the end
    // before the x, so it is refused. An empty field and a number too large for Integer come back
    // as errors.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        exchange->m_pDlgWnd->MessageBox(CString::FromResource(complaintId), nullptr, MB_ICONWARNING);
        exchange->Fail();
    }
    value = parsed;
}

bool HasCode(HWND control, LRESULT dialogCode) {
    return (::SendMessage(control, WM_GETDLGCODE, 0, 0) & dialogCode) != 0;
}

HWND NextInGroup(HWND control) {
    // A control with WS_GROUP starts the next group, so the walk ends just before it.
    const HWND next = ::GetWindow(control, GW_HWNDNEXT);
    return next && !(::GetWindowLong(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

}  // namespace

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    // Exchanges need a window; before creation the members stay as they are.
    if (!m_hWnd) return FALSE;
    const CallScope scope(*this, m_hWnd);
    const win::ScopedValue exchanging(m_exchangingData, true);
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
        return TRUE;
    } catch (const CException&) {
        ReportCurrentException();
        return FALSE;
    }
}

HWND CDataExchange::PrepareCtrl(int id) {
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!m_lastControl) {
        CString message;
        message.Format(AFX_IDP_MISSING_CONTROL, id);
        throw CException(message);
    }
    return m_lastControl;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_lastControl) {
        ::SetFocus(m_lastControl);
        // Only controls that report DLGC_HASSETSEL understand EM_SETSEL; 0 to -1 selects the whole
        // text, so that typing replaces it.
        if (HasCode(m_lastControl, DLGC_HASSETSEL)) ::SendMessage(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        value = win::WindowText(control);
    } else {
        SetTextIfDifferent(control, value.Str());
    }
}

void DDX_Path(CDataExchange* exchange, int id, CString& value) {
    const HWND control = exchange->PrepareCtrl(id);
    if (!exchange->m_bSaveAndValidate) return SetTextIfDifferent(control, value.Str());
    std::string refusal;
    const std::optional<std::string> path = win::TypedPath(control, "the file", refusal);
    if (!path) {
        exchange->m_pDlgWnd->MessageBox(refusal.c_str(), nullptr, MB_ICONWARNING);
        exchange->Fail();
    }
    value = *path;
}

void DDX_Name(CDataExchange* exchange, int id, CString& value, const char* what) {
    const HWND control = exchange->PrepareCtrl(id);
    if (!exchange->m_bSaveAndValidate) return SetTextIfDifferent(control, value.Str());
    std::string refusal;
    const std::optional<std::string> name = win::TypedName(control, what, refusal);
    if (!name) {
        exchange->m_pDlgWnd->MessageBox(refusal.c_str(), nullptr, MB_ICONWARNING);
        exchange->Fail();
    }
    value = *name;
}

bool ReadReachablePath(CWnd& dialog, int id, CString& value) {
    std::string refusal;
    // The control is looked up without PrepareCtrl because there is no exchange here to abandon;
    // the refusal text is dropped.
    const std::optional<std::string> path = win::TypedPath(::GetDlgItem(dialog.m_hWnd, id), "the file", refusal);
    if (path) value = *path;
    return path.has_value();
}

void DDX_Text(CDataExchange* exchange, int id, int& value) {
    ExchangeInteger(exchange, id, value, AFX_IDP_ENTER_INTEGER);
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    const HWND button = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(button, BM_GETCHECK, 0, 0));
    } else {
        ::SendMessage(button, BM_SETCHECK, value, 0);
    }
}

void DDX_Radio(CDataExchange* exchange, int id, int& value) {
    HWND button = exchange->PrepareCtrl(id);
    // Stays -1 unless a checked button is found below.
    if (exchange->m_bSaveAndValidate) value = -1;
    for (int index = 0; button; button = NextInGroup(button)) {
        // Other controls in the group take no index: a radio button, a label and a radio button
        // count as 0 and 1.
        if (!HasCode(button, DLGC_RADIOBUTTON)) continue;
        if (!exchange->m_bSaveAndValidate) {
            ::SendMessage(button, BM_SETCHECK, index == value, 0);
        } else if (::SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED) {
            value = index;
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* exchange, int id, int& index) {
    const HWND combo = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate) {
        // With nothing selected this is CB_ERR, which is -1; sending -1 back through CB_SETCURSEL
        // clears the selection.
        index = static_cast<int>(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(combo, CB_SETCURSEL, index, 0);
    }
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // UpdateData may run many times, but the object attaches to its control once.
    if (!control.m_hWnd) control.SubclassWindow(exchange->PrepareCtrl(id));
}
