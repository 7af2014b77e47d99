/*
 * Opens dialogs from templates, with a CreationHook in place while Windows creates the window, so
 * that the object is attached to it. WM_INITDIALOG then runs OnInitDialogMessage, which has
 * OnInitDialog fill the controls and afterwards settles the position. OnOK reads the controls back
 * and ends the dialog only if that succeeds. A modeless dialog without a parent also records the
 * active window, which DestroyWindow uses to hand the activation back.
 */
#include "platform/classlib/dialogs/Dialog.h"

#include "platform/classlib/core/Exception.h"
#include "platform/classlib/dialogs/DialogKeys.h"
#include "platform/classlib/windows/WindowRegistry.h"

namespace {

constexpr INT_PTR kFailed = -1;

// A modal dialog disables its owner, which may be the main window although the user is at work in another one.
class DisabledActiveWindow : win::Pinned {
public:
    explicit DisabledActiveWindow(HWND owner) : m_window(::GetActiveWindow()) {
        // DialogBox disables and enables the owner itself. A window that was already disabled is
        // left out too, or the destructor would enable it too early.
        if (m_window == owner || !::IsWindowEnabled(m_window)) m_window = nullptr;
        if (m_window) ::EnableWindow(m_window, FALSE);
    }
    ~DisabledActiveWindow() {
        if (!m_window) return;
        ::EnableWindow(m_window, TRUE);
        if (::IsWindowVisible(m_window)) ::SetActiveWindow(m_window);
    }

private:
    HWND m_window;
};

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialogMessage)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

INT_PTR CDialog::DoModal() {
    if (m_hWnd) return kFailed;
    const CallScope scope(*this);
    const HWND owner = GetModalOwner();
    const DisabledActiveWindow disabled(owner);
    const classlib::CreationHook hook(*this);
    const INT_PTR result =
        ::DialogBox(AfxGetResourceHandle(), MAKEINTRESOURCE(m_templateId), owner, classlib::PassiveDialogProc);
    // A result counts only if this object was attached to the window; otherwise the dialog ran
    // without it.
    return hook.HasAttached() ? result : kFailed;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd) return FALSE;
    const CallScope scope(*this);
    const HWND parentWindow = parent ? parent->m_hWnd : AfxGetDialogOwner();
    m_openedFrom = parent ? nullptr : ::GetActiveWindow();
    m_openedFromObject = FromHandlePermanent(m_openedFrom);
    const classlib::CreationHook hook(*this);
    const HWND window =
        ::CreateDialog(AfxGetResourceHandle(), MAKEINTRESOURCE(templateId), parentWindow, classlib::PassiveDialogProc);
    if (!hook.HasAttached()) ReleaseWhenUnused();
    if (!::IsWindow(window)) return FALSE;
    classlib::EnableDialogKeys(window);
    return TRUE;
}

BOOL CDialog::DestroyWindow() {
    const bool sameWindow = m_openedFromObject && FromHandlePermanent(m_openedFrom) == m_openedFromObject;
    const bool handBack = m_hWnd && ::GetActiveWindow() == m_hWnd && sameWindow && ::IsWindowVisible(m_openedFrom) &&
                          !::IsIconic(m_openedFrom) && ::IsWindowEnabled(m_openedFrom);
    // This must come before the destruction, during which Windows would activate the owner.
    if (handBack) ::SetActiveWindow(m_openedFrom);
    return CWnd::DestroyWindow();
}

void CDialog::EndDialog(INT_PTR result) {
    ::EndDialog(m_hWnd, result);
}

HWND CDialog::GetModalOwner() const {
    return AfxGetDialogOwner(IsLive(m_parent) ? m_parent->m_hWnd : nullptr);
}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) {
    // Tab leads into a child dialog and out again.
    if (GetStyle() & WS_CHILD) ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    classlib::PassComboBoxAltKeys(m_hWnd);
    // Remembered to tell whether OnInitDialog moves the window; one that it placed is not centred
    // afterwards.
    const CPoint placeBefore = GetWindowRect().TopLeft();
    BOOL focusFirstControl = FALSE;
    try {
        focusFirstControl = OnInitDialog();
    } catch (...) {
        ReportCurrentException();
        // The exception must not travel through the system's dialog code, so it ends here and
        // DoModal returns -1.
        EndDialog(kFailed);
    }
    const bool placesItself = GetStyle() & (WS_CHILD | DS_ABSALIGN | DS_CENTER | DS_CENTERMOUSE);
    // OnInitDialog may have destroyed the window, hence the test of m_hWnd.
    if (m_hWnd && !placesItself && GetWindowRect().TopLeft() == placeBefore) CenterWindow();
    return focusFirstControl;
}

BOOL CDialog::OnInitDialog() {
    // The throw makes OnInitDialogMessage end the dialog, rather than show it half filled.
    if (!UpdateData(FALSE)) throw CUserException();
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
