#include "platform/windowtools/ContextHelp.h"

#include "platform/win/Help.h"
#include "platform/win/Text.h"
#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/WindowClass.h"

namespace {

constexpr char kPopupClass[] = "KitbenchHelpPopup";
constexpr int kMaxTextWidth = 360;
constexpr int kMargin = 8;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

HWND g_helpClient = nullptr;

RECT PopupRectAtPointer(const char* text) {
    const win::ClientDC screen;
    const win::Selected font(screen, windowtools::DefaultFont());
    RECT rect{0, 0, kMaxTextWidth, 0};
    DrawTextA(screen, text, -1, &rect, kTextFormat | DT_CALCRECT);
    rect.right += 2 * kMargin;
    rect.bottom += 2 * kMargin;
    POINT pointer{};
    GetCursorPos(&pointer);
    OffsetRect(&rect, pointer.x, pointer.y);
    return windowtools::KeptOnScreen(rect);
}

}  // namespace

void PLWSetHelpClient(HWND window) {
    g_helpClient = window;
}

void PLWDoContextHelp(DWORD contextId, const char* helpFile) {
    if (helpFile && *helpFile) win::ShowHelp(g_helpClient, helpFile, HELP_CONTEXTPOPUP, contextId);
}

CCHelpWind::~CCHelpWind() {
    Destroy();
}

bool CCHelpWind::Create(HWND owner, const char* text, DWORD contextId, const char* helpFile) {
    Destroy();
    m_contextId = contextId;
    m_helpFile = helpFile ? helpFile : "";
    const HINSTANCE module = windowtools::Module();
    if (!windowtools::RegisterWindowClass(module, kPopupClass, PopupProc, CS_DROPSHADOW)) return false;
    const RECT rect = PopupRectAtPointer(text);
    SetObjectInstance(CreateWindowExA(WS_EX_TOOLWINDOW, kPopupClass, text, WS_POPUP, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, module, nullptr));
    if (!m_hWnd) return false;
    // Being active brings it the keys, and the capture the clicks.
    ShowWindow(m_hWnd, SW_SHOW);
    if (m_hWnd) SetCapture(m_hWnd);
    return m_hWnd != nullptr;
}

void CCHelpWind::Destroy() {
    const HWND window = m_hWnd;
    RemoveObjectInstance();
    if (window) DestroyWindow(window);
}

LRESULT CALLBACK CCHelpWind::PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* popup = static_cast<CCHelpWind*>(GetObjectInstance(window));
    if (!popup) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            popup->Paint();
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_F1 && popup->m_contextId) PLWDoContextHelp(popup->m_contextId, popup->m_helpFile.c_str());
            [[fallthrough]];
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN:
            popup->Destroy();
            return 0;
        case WM_ACTIVATE:
            // A window cannot safely be destroyed in the middle of losing the activation.
            if (LOWORD(wParam) == WA_INACTIVE) PostMessageA(window, WM_CLOSE, 0, 0);
            break;
        case WM_NCDESTROY:
            popup->RemoveObjectInstance();
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void CCHelpWind::Paint() const {
    const win::PaintDC dc(m_hWnd);
    const win::Selected font(dc, windowtools::DefaultFont());
    RECT rect{};
    GetClientRect(m_hWnd, &rect);
    windowtools::FillWithSystemColor(dc, rect, COLOR_INFOBK);
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_INFOTEXT));
    InflateRect(&rect, -kMargin, -kMargin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextA(dc, win::WindowText(m_hWnd).c_str(), -1, &rect, kTextFormat);
}
