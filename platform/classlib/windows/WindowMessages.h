// The message map entries for window messages. Each calls the handler of the fixed name that CWnd declares.
#pragma once

#include "platform/classlib/app/MessageMap.h"

// Makes a bar update the states of its items; wParam says whether items without a handler are greyed.
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x363;
// Gives a view its initial update.
inline constexpr UINT WM_INITIALUPDATE = 0x364;

#define CLASSLIB_WM(message, ...) CLASSLIB_ANY_ID(Window, message, __VA_ARGS__)
#define CLASSLIB_WND(parameter) CWnd::FromHandle(reinterpret_cast<HWND>(parameter))
#define CLASSLIB_MOUSE(message, Handler) CLASSLIB_WM(message, self.Handler(UINT(m.wParam), CPoint(m.lParam)))
#define CLASSLIB_KEY(message, Handler) \
    CLASSLIB_WM(message, self.Handler(UINT(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam)))
#define CLASSLIB_SCROLL(message, Handler) \
    CLASSLIB_WM(message, self.Handler(LOWORD(m.wParam), HIWORD(m.wParam), CLASSLIB_WND(m.lParam)))

#define ON_WM_CREATE() CLASSLIB_WM(WM_CREATE, m.result = self.OnCreate(m.Pointer<CREATESTRUCT>()))
#define ON_WM_CLOSE() CLASSLIB_WM(WM_CLOSE, self.OnClose())
#define ON_WM_DESTROY() CLASSLIB_WM(WM_DESTROY, self.OnDestroy())
#define ON_WM_SHOWWINDOW() CLASSLIB_WM(WM_SHOWWINDOW, self.OnShowWindow(BOOL(m.wParam), UINT(m.lParam)))
#define ON_WM_SIZE() CLASSLIB_WM(WM_SIZE, self.OnSize(UINT(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam)))
#define ON_WM_GETMINMAXINFO() CLASSLIB_WM(WM_GETMINMAXINFO, self.OnGetMinMaxInfo(m.Pointer<MINMAXINFO>()))
#define ON_WM_TIMER() CLASSLIB_WM(WM_TIMER, self.OnTimer(m.wParam))
#define ON_WM_DROPFILES() CLASSLIB_WM(WM_DROPFILES, self.OnDropFiles(reinterpret_cast<HDROP>(m.wParam)))
#define ON_WM_HELPINFO() CLASSLIB_WM(WM_HELP, m.result = self.OnHelpInfo(m.Pointer<HELPINFO>()))

#define ON_WM_ACTIVATE() \
    CLASSLIB_WM(WM_ACTIVATE, self.OnActivate(LOWORD(m.wParam), CLASSLIB_WND(m.lParam), HIWORD(m.wParam)))
#define ON_WM_ACTIVATEAPP() CLASSLIB_WM(WM_ACTIVATEAPP, self.OnActivateApp(BOOL(m.wParam), DWORD(m.lParam)))
#define ON_WM_MOUSEACTIVATE()     \
    CLASSLIB_WM(WM_MOUSEACTIVATE, \
                m.result = self.OnMouseActivate(CLASSLIB_WND(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam)))
#define ON_WM_SETFOCUS() CLASSLIB_WM(WM_SETFOCUS, self.OnSetFocus(CLASSLIB_WND(m.wParam)))

#define ON_WM_PAINT() CLASSLIB_WM(WM_PAINT, self.OnPaint())
#define ON_WM_ERASEBKGND() \
    CLASSLIB_WM(WM_ERASEBKGND, CDC dc(reinterpret_cast<HDC>(m.wParam)); m.result = self.OnEraseBkgnd(&dc))
#define ON_WM_DRAWITEM() \
    CLASSLIB_WM(WM_DRAWITEM, self.OnDrawItem(int(m.wParam), m.Pointer<DRAWITEMSTRUCT>()); m.result = TRUE)
#define ON_WM_PALETTECHANGED() CLASSLIB_WM(WM_PALETTECHANGED, self.OnPaletteChanged(CLASSLIB_WND(m.wParam)))
#define ON_WM_QUERYNEWPALETTE() CLASSLIB_WM(WM_QUERYNEWPALETTE, m.result = self.OnQueryNewPalette())

#define ON_WM_KEYDOWN() CLASSLIB_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_CHAR() CLASSLIB_KEY(WM_CHAR, OnChar)

#define ON_WM_MOUSEMOVE() CLASSLIB_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() CLASSLIB_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() CLASSLIB_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() CLASSLIB_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() CLASSLIB_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_MOUSEWHEEL()     \
    CLASSLIB_WM(WM_MOUSEWHEEL, \
                m.result = self.OnMouseWheel(LOWORD(m.wParam), GET_WHEEL_DELTA_WPARAM(m.wParam), CPoint(m.lParam)))
#define ON_WM_CAPTURECHANGED() CLASSLIB_WM(WM_CAPTURECHANGED, self.OnCaptureChanged(CLASSLIB_WND(m.lParam)))
#define ON_WM_SETCURSOR() \
    CLASSLIB_WM(WM_SETCURSOR, m.result = self.OnSetCursor(CLASSLIB_WND(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam)))
#define ON_WM_HSCROLL() CLASSLIB_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() CLASSLIB_SCROLL(WM_VSCROLL, OnVScroll)

#define ON_WM_CONTEXTMENU() CLASSLIB_WM(WM_CONTEXTMENU, self.OnContextMenu(CLASSLIB_WND(m.wParam), CPoint(m.lParam)))
#define ON_WM_INITMENUPOPUP()                                                                                \
    CLASSLIB_WM(WM_INITMENUPOPUP, self.OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(m.wParam)), \
                                                       LOWORD(m.lParam), HIWORD(m.lParam)))
#define ON_WM_MENUSELECT() \
    CLASSLIB_WM(WM_MENUSELECT, self.OnMenuSelect(LOWORD(m.wParam), HIWORD(m.wParam), reinterpret_cast<HMENU>(m.lParam)))
