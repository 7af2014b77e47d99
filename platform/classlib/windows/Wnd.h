// A window as an object: its creation, its lifetime and the road of its messages to the handlers.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/CmdTarget.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/app/CreateContext.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/core/Geometry.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/core/String.h"
#include "platform/classlib/gdi/DC.h"
#include "platform/classlib/windows/Menu.h"
#include "platform/classlib/windows/WindowMessages.h"

class CDataExchange;
class CFrameWnd;

// The name of a window class with these attributes, registered on first use. It starts with "Afx".
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)

    // Destroys the window, if the object still has one of its own.
    ~CWnd() override;

    // Whether that object exists and has a window. It never reads through the pointer and works on any thread.
    static bool IsLive(const CWnd* window);
    // The window's own object; for a window without one, a wrapper that lasts as long as the window. The wrapper of a
    // standard control is of that control's class (CButton, CEdit, ...), so it can be cast to it.
    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    // The message being handled, with its time and screen position.
    static const MSG* GetCurrentMessage();

    // When creation fails, PostNcDestroy runs: an object that frees itself is gone then.
    virtual BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        CCreateContext* context = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, void* parameter = nullptr);
    virtual BOOL DestroyWindow();

    // Makes this the object of an existing window, which then sends it its messages.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent) { return SubclassWindow(::GetDlgItem(parent->m_hWnd, id)); }
    HWND UnsubclassWindow();
    // Lets this object stand for a window that it neither owns nor gets messages from. Null ends that.
    void Borrow(HWND window);

    // Runs the object's window procedure directly, as if the message had been sent.
    LRESULT CallWindowProcedure(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                  BOOL onlyPermanent = FALSE);
    // Only a program's own message loop calls this; a library's host does not.
    virtual BOOL PreTranslateMessage(MSG* /*message*/) { return FALSE; }
    // Offers the key message being handled to the accelerators of this window's frame. True when they took it.
    bool TranslateFrameAccelerator();

    // Moves data from the controls to the members, or with FALSE the other way. FALSE when an entry is refused.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    HWND GetSafeHwnd() const { return m_hWnd; }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    // The nearest frame above this window, and the outermost one, which may be this window itself.
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame();
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgCtrlID(int id) { ::SetWindowLongPtr(m_hWnd, GWLP_ID, id); }
    BOOL IsChild(const CWnd* window) const { return window && ::IsChild(m_hWnd, window->m_hWnd); }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return m_hWnd && ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    // Without a caption the box has the application's name.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK) const;
    UINT_PTR SetTimer(UINT_PTR id, UINT period, TIMERPROC procedure = nullptr) {
        return ::SetTimer(m_hWnd, id, period, procedure);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    CString GetWindowText() const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    void SetWindowText(const char* text) { ::SetWindowText(m_hWnd, text); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font, BOOL redraw = TRUE) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

    DWORD GetStyle() const { return ::GetWindowLong(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return ::GetWindowLong(m_hWnd, GWL_EXSTYLE); }
    // With SWP_ flags the window is also told of the change.
    void ModifyStyle(DWORD remove, DWORD add, UINT positionFlags = 0);
    void ModifyStyleEx(DWORD remove, DWORD add, UINT positionFlags = 0);
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void SetFocus() { ::SetFocus(m_hWnd); }
    void SetCapture() { ::SetCapture(m_hWnd); }
    void SetActiveWindow() { ::SetActiveWindow(m_hWnd); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    void DragAcceptFiles(BOOL accept = TRUE) { ::DragAcceptFiles(m_hWnd, accept); }

    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE) {
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    }
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) {
        return ::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
    }
    // Centres a top-level window over its visible owner, or else on the screen. For one that the main window owns, the
    // active window stands in for the owner.
    void CenterWindow();

    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void RedrawWindow(UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, redraw); }
    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE) {
        return ::SetScrollPos(m_hWnd, bar, position, redraw);
    }
    // The highest position that the bar's thumb can reach.
    int GetScrollLimit(int bar) const;

    CString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const char* text) { ::SetDlgItemText(m_hWnd, id, text); }
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    void CheckRadioButton(int first, int last, int id) { ::CheckRadioButton(m_hWnd, first, last, id); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
    }

    HWND m_hWnd = nullptr;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Gets what this control tells its parent, before the parent does. TRUE keeps it from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Paints this owner-drawn control.
    virtual void DrawItem(DRAWITEMSTRUCT* /*item*/) {}
    virtual void DoDataExchange(CDataExchange* /*exchange*/) {}
    // Runs when the window has gone and no call into the object is left on the stack: the place for `delete this`.
    virtual void PostNcDestroy() {}
    // m_hWnd has just been set or cleared.
    virtual void OnHandleChanged() {}

    // The default handling of the current message, with its parameters as they arrived.
    LRESULT Default();

    // The handlers of the ON_WM_ entries. They are not virtual: the message map finds a derived class's own.
    int OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
    void OnClose() { Default(); }
    void OnDestroy() { Default(); }
    void OnShowWindow(BOOL /*show*/, UINT /*status*/) { Default(); }
    void OnSize(UINT /*type*/, int /*width*/, int /*height*/) { Default(); }
    void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    void OnTimer(UINT_PTR /*id*/) { Default(); }
    void OnDropFiles(HDROP) { Default(); }
    BOOL OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
    void OnActivate(UINT /*state*/, CWnd* /*other*/, BOOL /*minimized*/) { Default(); }
    void OnActivateApp(BOOL /*active*/, DWORD /*thread*/) { Default(); }
    int OnMouseActivate(CWnd* /*top*/, UINT /*hitTest*/, UINT /*message*/) { return static_cast<int>(Default()); }
    void OnSetFocus(CWnd* /*previous*/) { Default(); }
    void OnPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    // Hands the item to its control's DrawItem.
    void OnDrawItem(int controlId, DRAWITEMSTRUCT* item);
    void OnPaletteChanged(CWnd* /*changer*/) { Default(); }
    BOOL OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
    void OnKeyDown(UINT /*key*/, UINT /*repeats*/, UINT /*flags*/) { Default(); }
    void OnChar(UINT /*character*/, UINT /*repeats*/, UINT /*flags*/) { Default(); }
    void OnMouseMove(UINT /*flags*/, CPoint) { Default(); }
    void OnLButtonDown(UINT /*flags*/, CPoint) { Default(); }
    void OnLButtonUp(UINT /*flags*/, CPoint) { Default(); }
    void OnLButtonDblClk(UINT /*flags*/, CPoint) { Default(); }
    void OnRButtonDown(UINT /*flags*/, CPoint) { Default(); }
    BOOL OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint) { return static_cast<BOOL>(Default()); }
    void OnCaptureChanged(CWnd* /*next*/) { Default(); }
    BOOL OnSetCursor(CWnd*, UINT /*hitTest*/, UINT /*message*/) { return static_cast<BOOL>(Default()); }
    void OnHScroll(UINT /*code*/, UINT /*position*/, CWnd* /*bar*/) { Default(); }
    void OnVScroll(UINT /*code*/, UINT /*position*/, CWnd* /*bar*/) { Default(); }
    void OnContextMenu(CWnd*, CPoint /*screenPoint*/) { Default(); }
    void OnInitMenuPopup(CMenu*, UINT /*index*/, BOOL /*systemMenu*/) { Default(); }
    void OnMenuSelect(UINT /*id*/, UINT /*flags*/, HMENU) { Default(); }

    // SendMessage for the controls, whose lParam is mostly a pointer and whose result is mostly an int.
    template <class Result = int>
    Result Send(UINT message, WPARAM wParam = 0, const void* lParam = nullptr) const {
        return (Result)SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    DECLARE_MESSAGE_MAP()

private:
    static LRESULT CALLBACK SharedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WideWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnFinalRelease() final { PostNcDestroy(); }
    void ForgetWindow();
    static bool ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    WNDPROC m_superProc = nullptr;  // Set exactly while the object has a window of its own.
    // For a wide window, such as any control: the former procedure as the wide calls reach it.
    WNDPROC m_wideSuperProc = nullptr;
    HINSTANCE m_module = nullptr;
    bool m_destroying = false;
    bool m_exchangingData = false;
};
