// A library with resources of its own under the same ids as the test program's, and no application object.
#include "platform/classlib/dialogs/Dialog.h"
#include "tests/classlib/TestIds.h"

namespace {

class GuestDialog : public CDialog {
protected:
    void OnOK() override { SetWindowText(CString::FromResource(IDS_GREETING)); }
    void PostNcDestroy() override { delete this; }
};

}  // namespace

extern "C" __declspec(dllexport) HWND OpenGuestDialog() {
    const ModuleStateGuard moduleState;
    auto* dialog = new GuestDialog;
    return dialog->Create(IDD_FIELDS) ? dialog->m_hWnd : nullptr;
}
