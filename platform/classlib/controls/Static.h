// A label.
#pragma once

#include "platform/classlib/windows/Wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

    using CWnd::Create;
    // Labels that no code has to find by id can share the default 0xFFFF.
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
        return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
    }
};
