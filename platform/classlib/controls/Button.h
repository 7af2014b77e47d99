// A push button, check box or radio button.
#pragma once

#include "platform/classlib/windows/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

    using CWnd::Create;
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_BUTTON, text, style, rect, parent, id);
    }

    void SetCheck(int check) { Send(BM_SETCHECK, check); }
};
