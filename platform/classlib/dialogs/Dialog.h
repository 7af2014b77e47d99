// A dialog on a template of the current module: modal, modeless or the child of another window.
#pragma once

#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/classlib/windows/Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_parent(parent) {}

    // Returns the value given to EndDialog, or -1 when the dialog cannot be created.
    virtual INT_PTR DoModal();
    // Modeless. Its keyboard works whatever message loop is running. Without a parent it is owned as AfxGetDialogOwner
    // says, and outlives the window it was opened from.
    using CWnd::Create;
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Windows activates the owner of an active window that goes. A modeless dialog without a parent gives the
    // activation back to the window it was opened from instead, while that window is still there and usable.
    BOOL DestroyWindow() override;
    // Ends a modal dialog, and hides a modeless one.
    void EndDialog(INT_PTR result);

    void GotoDlgCtrl(CWnd* control) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE); }

protected:
    // Fills the controls through UpdateData(FALSE). TRUE lets the first control have the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // The owner for a modal dialog; see AfxGetDialogOwner.
    HWND GetModalOwner() const;

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);

    UINT m_templateId = 0;
    CWnd* m_parent = nullptr;
    // Both the handle and the object: either may be given to another window once this one has gone.
    HWND m_openedFrom = nullptr;
    const CWnd* m_openedFromObject = nullptr;
};
