// The base of the bars at the edges of a frame: their side, their docking and the update of their items' states.
#pragma once

#include "platform/classlib/windows/Wnd.h"

// Bar styles. They share the style argument of Create with the WS_ styles.
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_barStyle; }
    virtual void SetBarStyle(DWORD style) { m_barStyle = style; }
    // Lets the user drag the bar to those sides of its frame, or off it. It gets WM_CHILDACTIVATE after each move.
    void EnableDocking(DWORD sides) { m_dockSides = sides; }
    // The frame that created the bar, or while it floats the floating frame.
    CFrameWnd* GetDockingFrame() const { return GetParentFrame(); }
    bool IsFloating() const;
    // Whether it is switched on, even if its frame is hidden.
    bool IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    bool IsHorizontal() const { return (m_barStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) == 0; }

    // The size that the bar needs, lying as it does now.
    virtual CSize CalcFixedLayout() = 0;
    virtual void OnUpdateCmdUI(CFrameWnd& /*target*/, bool /*disableIfNoHandler*/) {}

protected:
    // Creates the window and makes the bar known to its frame.
    BOOL CreateBar(const char* className, DWORD style, DWORD controlStyle, CWnd* parent, UINT id);
    CFrameWnd* GetHomeFrame() const { return m_homeFrame; }
    // Docks or floats the bar wherever the pointer goes, until the button is released.
    void TrackDrag(CPoint screenStart);
    void ToggleDocking();

    void OnHandleChanged() override;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDockBar;
    friend class CFloatingFrame;
    friend class CFrameWnd;

    void LeaveFrame();
    void DragTo(CPoint screenPoint, CSize grip);
    LRESULT OnIdleUpdate(WPARAM wParam, LPARAM lParam);

    CFrameWnd* m_homeFrame = nullptr;
    DWORD m_barStyle = 0;
    DWORD m_dockSides = 0;
    UINT m_lastDockBarId = 0;
};
