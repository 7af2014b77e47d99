// Decides when a drag starts and ends, and which cursor it shows.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "platform/classlib/core/Geometry.h"
#include "platform/classlib/core/Object.h"

class CWnd;

using DROPEFFECT = DWORD;

class COleDropSource : public CObject {
public:
    // Notes which button is down, and waits until the pointer has moved far enough or rested long enough. FALSE when
    // the button is released or Esc is pressed first.
    virtual BOOL OnBeginDrag(CWnd* window);
    // Drops when that button is released; Esc and the other button cancel.
    virtual SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState);
    virtual SCODE GiveFeedback(DROPEFFECT /*effect*/) { return DRAGDROP_S_USEDEFAULTCURSORS; }

protected:
    CRect m_rectStartDrag;
    BOOL m_bDragStarted = FALSE;
    DWORD m_dwButtonDrop = 0;  // MK_LBUTTON or MK_RBUTTON
    DWORD m_dwButtonCancel = 0;

private:
    friend class COleDataSource;
};
