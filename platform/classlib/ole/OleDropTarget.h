// Lets a window take drops. All points are in the window's client coordinates.
#pragma once

#include "platform/classlib/ole/OleDataObject.h"
#include "platform/classlib/ole/OleDropSource.h"
#include "platform/classlib/windows/Wnd.h"

// From OnDropEx: leave the drop to OnDrop.
inline constexpr DROPEFFECT kDropNotHandled = static_cast<DROPEFFECT>(-1);

class COleDropTarget : public CObject {
public:
    COleDropTarget() = default;
    ~COleDropTarget() override { Revoke(); }
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // Lasts until Revoke, or until the window or this object goes.
    BOOL Register(CWnd* window);
    void Revoke();
    // Revokes the target that is registered for that window, if any.
    static void RevokeFor(HWND window);

    virtual DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD /*keyState*/, CPoint) { return DROPEFFECT_NONE; }
    virtual DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD /*keyState*/, CPoint) { return DROPEFFECT_NONE; }
    // A drop calls OnDragOver once more, then OnDropEx. If that leaves it unhandled, OnDrop follows, or OnDragLeave
    // when the effect is none.
    virtual BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
    virtual DROPEFFECT OnDropEx(CWnd*, COleDataObject*, DROPEFFECT /*effect*/, DROPEFFECT /*allowed*/, CPoint) {
        return kDropNotHandled;
    }
    virtual void OnDragLeave(CWnd*) {}
    // Runs before OnDragEnter and OnDragOver. While the pointer rests near the edge of a view that can scroll that
    // way, it scrolls it and returns DROPEFFECT_SCROLL.
    virtual DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point);

private:
    class Target;

    Target* m_target = nullptr;
    UINT m_scrollCode = 0xFFFF;
    DWORD m_nextScrollTime = 0;
};
