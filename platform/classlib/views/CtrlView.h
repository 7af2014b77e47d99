// A view whose window is a control, which paints itself.
#pragma once

#include "platform/classlib/views/View.h"

class CCtrlView : public CView {
    DECLARE_DYNAMIC(CCtrlView)

    // The style takes the place of AFX_WS_DEFAULT_VIEW when the view is created with that.
    CCtrlView(const char* className, DWORD defaultStyle) : m_className(className), m_defaultStyle(defaultStyle) {}

    void OnDraw(CDC* /*dc*/) override {}

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPaint() { Default(); }

    DECLARE_MESSAGE_MAP()

private:
    CString m_className;
    DWORD m_defaultStyle;
};
