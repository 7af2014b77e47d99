// A view made from a dialog template, which has the WS_CHILD style. Tab moves between its controls.
#pragma once

#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/classlib/views/ScrollView.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)

    explicit CFormView(UINT templateId) : m_templateId(templateId) {}

    // The class name and the title are not used.
    BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    // Fills the controls through UpdateData(FALSE) first.
    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void OnDraw(CDC* /*dc*/) override {}

protected:
    int OnCreate(CREATESTRUCT* cs);
    void OnSetFocus(CWnd* previous);

    DECLARE_MESSAGE_MAP()

private:
    UINT m_templateId;
    CCreateContext* m_creationContext = nullptr;
    HWND m_lastFocus = nullptr;
};
