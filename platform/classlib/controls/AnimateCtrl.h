// A control that plays a silent clip.
#pragma once

#include "platform/classlib/windows/Wnd.h"

class CAnimateCtrl : public CWnd {
    DECLARE_DYNAMIC(CAnimateCtrl)

    // Opens the "AVI" resource of that id in the current module.
    BOOL Open(UINT id) { return Send(ACM_OPEN, reinterpret_cast<WPARAM>(AfxGetResourceHandle()), MAKEINTRESOURCE(id)); }
    // -1 stands for the last frame, and for repeating without end.
    BOOL Play(int from, int to, int repeats) { return SendMessage(ACM_PLAY, repeats, MAKELPARAM(from, to)) != 0; }
    BOOL Stop() { return Send(ACM_STOP); }
};
