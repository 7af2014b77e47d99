#include "editor/foundation/dialogs/Messages.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/database/Database.h"
#include "platform/win/MessageBoxes.h"

int AppMessageBox(UINT textId, UINT type, const char* first, const char* second, CWnd* owner) {
    const CString text = first || second ? FormatText(textId, CString(first), CString(second)) : LoadText(textId);
    // A box without an owner would leave the window that waits for it open to further commands.
    if (!owner) return win::TaskModalMessageBox(text, LoadText(IDS_MESSAGE_CAPTION), type);
    return ::MessageBox(owner->GetSafeHwnd(), text, LoadText(IDS_MESSAGE_CAPTION), type);
}

void ShowDatabaseError(const ODBBaseClassPtr& object, const char* prefix) {
    ModuleStateGuard moduleState;
    if (!object || !object->GetObjectDatabase()) return;
    const ErrorInfo* error = HLI_GetErrorInfo();
    if (!error) return;

    CString text;
    text.Format("%s - %s", prefix ? CString(prefix) : LoadText(IDS_ERROR_PREFIX),
                error->FormatErrMsg(error->isStorageError ? ErrorFormat::Flagged : ErrorFormat::Unflagged));
    win::TaskModalMessageBox(text, LoadText(IDS_VARO_CAPTION), 0);
}
