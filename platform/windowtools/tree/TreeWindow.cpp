// KFTree: its window class and its messages.
#include <windows.h>

#include <windowsx.h>

#include <cstring>
#include <memory>

#include "platform/windowtools/KFTree.h"
#include "platform/windowtools/WindowClass.h"

namespace {

// The window owns its object, and every message in progress shares that: a parent may destroy the
// control from inside a notice.
using TreeHolder = std::shared_ptr<KFTree>;

constexpr int kHolderSlot = 0;
constexpr UINT kAcceleratorCode = 1;

TreeHolder* HolderOf(HWND window) {
    return reinterpret_cast<TreeHolder*>(GetWindowLongPtrA(window, kHolderSlot));
}

POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

bool RegisterTreeControl(HINSTANCE instance) {
    return windowtools::RegisterWindowClass(instance, TREE_CONTROL_CLASS, KFTree::WindowProc,
                                            CS_DBLCLKS | CS_GLOBALCLASS, sizeof(TreeHolder*));
}

void UnregisterTreeControl(HINSTANCE instance) {
    UnregisterClassA(TREE_CONTROL_CLASS, instance);
}

KFTree* KFTree::FromWindow(HWND window) {
    char name[sizeof(TREE_CONTROL_CLASS) + 1]{};
    GetClassNameA(window, name, sizeof(name));
    const TreeHolder* holder = lstrcmpiA(name, TREE_CONTROL_CLASS) == 0 ? HolderOf(window) : nullptr;
    return holder ? holder->get() : nullptr;
}

LRESULT CALLBACK KFTree::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrA(window, kHolderSlot, reinterpret_cast<LONG_PTR>(new TreeHolder(new KFTree(window))));
        }
        const TreeHolder* holder = HolderOf(window);
        if (!holder) return DefWindowProcA(window, message, wParam, lParam);
        const TreeHolder tree = *holder;
        if (message != WM_NCDESTROY) return tree->HandleMessage(message, wParam, lParam);
        tree->m_hWnd = nullptr;
        SetWindowLongPtrA(window, kHolderSlot, 0);
        delete holder;
        return DefWindowProcA(window, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT KFTree::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // The system carries LB_GETTEXT between processes only for a list that has this style.
            SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | LBS_HASSTRINGS);
            SetFont(nullptr);
            UpdateScrollBar();
            break;
        case WM_SETFONT:
            SetFont(reinterpret_cast<HFONT>(wParam));
            break;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        case WM_GETDLGCODE:
            return DLGC_WANTTAB | DLGC_WANTARROWS;
        case WM_ERASEBKGND:
            return TRUE;
        case WM_PAINT:
            Paint();
            break;
        case WM_SIZE:
            InvalidateRect(m_hWnd, nullptr, FALSE);
            Notify(TreeNotice::EndEdit);
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
            Changed();
            break;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam));
            break;
        case WM_MOUSEWHEEL:
            OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            break;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(PointOf(lParam), wParam);
            break;
        case WM_LBUTTONUP:
            OnLeftButtonUp(PointOf(lParam), wParam);
            break;
        case WM_LBUTTONDBLCLK:
            OnDoubleClick(PointOf(lParam), wParam);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            OnRightButtonDown(PointOf(lParam));
            break;
        case WM_RBUTTONUP:  // The default would ask the parent for a second context menu.
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(PointOf(lParam), wParam);
            break;
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
            EndPress();
            break;
        case WM_TIMER:
            ScrollDuringDrag();
            break;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<UINT>(wParam));
            break;
        case WM_COMMAND:
            if (HIWORD(wParam) == kAcceleratorCode && !lParam) SendMessageA(GetParent(m_hWnd), message, wParam, lParam);
            break;
        case LB_GETCOUNT:
        case LB_GETCURSEL:
        case LB_GETTEXTLEN:
        case LB_GETTEXT:
        case LB_GETITEMRECT:
            return AnswerListQuery(message, static_cast<int>(wParam), lParam);
        default:
            return DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
    return 0;
}

LRESULT KFTree::AnswerListQuery(UINT message, int index, LPARAM lParam) const {
    if (message == LB_GETCOUNT) return GetCount();
    if (message == LB_GETCURSEL) return m_current;
    if (!m_items.Contains(index)) return LB_ERR;
    if (message == LB_GETITEMRECT) {
        *reinterpret_cast<RECT*>(lParam) = GetItemRect(index);
        return TRUE;
    }
    std::string text = GetText(index);
    for (int column = 1; column < ColumnCount(); ++column) text += '\t' + GetText(index, column);
    if (message == LB_GETTEXT) std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
    return std::ssize(text);
}

bool KFTree::HasStyle(DWORD style) const {
    return (GetWindowLongA(m_hWnd, GWL_STYLE) & style) != 0;
}

bool KFTree::Notify(TreeNotice notice) {
    if (m_hWnd) {
        SendMessageA(GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hWnd), static_cast<WORD>(notice)),
                     reinterpret_cast<LPARAM>(m_hWnd));
    }
    return m_hWnd != nullptr;
}
