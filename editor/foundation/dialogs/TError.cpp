#include "editor/foundation/dialogs/TError.h"

#include <utility>

#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/core/ModuleState.h"

void TError::Report(UINT formatId) {
    if (!std::exchange(m_reported, true) && formatId != 0) ShowError(formatId, m_originator, m_description);
}

void TError::Report(UINT formatId, UINT textId) {
    if (std::exchange(m_reported, true) || formatId == 0 || textId == 0) return;
    ShowError(formatId, m_originator, m_description, LoadText(textId));
}

int TError::ShowError(UINT formatId, const char* a, const char* b, const char* c) {
    ModuleStateGuard moduleState;
    return AfxMessageBox(FormatText(formatId, CString(a), CString(b), CString(c)), MB_ICONERROR);
}

int TError::ShowErrorWithString(UINT formatId, const char* a, UINT textId, const char* b) {
    return ShowError(formatId, a, LoadText(textId), b);
}
