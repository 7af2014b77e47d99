// How a CWnd gets its window and loses it.
#include <atomic>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/dialogs/DialogKeys.h"
#include "platform/classlib/ole/OleDropTarget.h"
#include "platform/classlib/windows/WindowRegistry.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace {

// Hold the window's former procedure, narrow and wide, while ours cannot be taken out of the chain, because another
// lies on top of it.
constexpr char kBypassProperty[] = "AfxFormerProcedure";
constexpr char kWideBypassProperty[] = "AfxFormerWideProcedure";

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

WNDPROC ReplaceWideProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

WNDPROC WideProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
}

// SharedWindowProc as the wide calls reach it, through the system's conversion of each message.
std::atomic<WNDPROC> narrowEntry = nullptr;

// Text that the window keeps wide is read and set wide; no handler of ours takes these.
bool IsTextMessage(UINT message) {
    return message == WM_GETTEXT || message == WM_GETTEXTLENGTH || message == WM_SETTEXT;
}

bool IsLetterTheCodePageLacks(UINT message, WPARAM letter) {
    if (message != WM_CHAR && message != WM_SYSCHAR && message != WM_IME_CHAR) return false;
    const auto character = static_cast<wchar_t>(letter);
    return letter > 0x7F && !win::NameFromWide(std::wstring_view(&character, 1));
}

thread_local classlib::WideLetter pendingWideLetter;

}  // namespace

classlib::WideLetter& classlib::PendingWideLetter() {
    return pendingWideLetter;
}

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

CWnd::~CWnd() {
    const bool destroy = m_superProc && !m_destroying;
    const HWND window = m_hWnd;
    ForgetWindow();
    if (destroy) ::DestroyWindow(window);
}

BOOL CWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
    return CreateEx(0, className, title, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, void* parameter) {
    if (m_superProc) return FALSE;
    const CallScope scope(*this);
    CREATESTRUCT cs{parameter, AfxGetInstanceHandle(),   menuOrId, parent,    height, width, y,
                    x,         static_cast<LONG>(style), title,    className, exStyle};
    if (!PreCreateWindow(cs)) {
        ReleaseWhenUnused();
        return FALSE;
    }
    const classlib::CreationHook hook(*this);
    const HWND window = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                         cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!hook.HasAttached()) ReleaseWhenUnused();
    return window != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd && !m_destroying && ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (m_superProc || !::IsWindow(window) || FromHandlePermanent(window)) return FALSE;
    const auto bypassed = reinterpret_cast<WNDPROC>(::RemoveProp(window, kBypassProperty));
    const auto wideBypassed = reinterpret_cast<WNDPROC>(::RemoveProp(window, kWideBypassProperty));
    if (bypassed) {
        m_superProc = bypassed;
        m_wideSuperProc = wideBypassed;
    } else {
        // A narrow procedure would make the window narrow, and each letter typed into it the code page's.
        const WNDPROC wideProcedure = ::IsWindowUnicode(window) ? WideProcedureOf(window) : nullptr;
        m_superProc = ReplaceProcedure(window, SharedWindowProc);
        if (m_superProc && wideProcedure) {
            m_wideSuperProc = wideProcedure;
            narrowEntry = WideProcedureOf(window);
            ReplaceWideProcedure(window, WideWindowProc);
        }
    }
    if (!m_superProc) return FALSE;
    m_hWnd = window;
    m_module = AfxGetResourceHandle();
    classlib::RegisterWindowObject(*this, window, /*permanent=*/true);
    OnHandleChanged();
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    const HWND window = m_hWnd;
    ForgetWindow();
    OnHandleChanged();
    return window;
}

void CWnd::Borrow(HWND window) {
    ForgetWindow();
    m_hWnd = window;
    if (window) classlib::RegisterWindowObject(*this, window, /*permanent=*/false);
}

void CWnd::ForgetWindow() {
    if (!m_hWnd) return;
    if (m_superProc) {
        COleDropTarget::RevokeFor(m_hWnd);
        classlib::DisableDialogKeys(m_hWnd);
        if (m_wideSuperProc && WideProcedureOf(m_hWnd) == WideWindowProc) {
            ReplaceWideProcedure(m_hWnd, m_wideSuperProc);
        } else if (!m_wideSuperProc &&
                   ::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(SharedWindowProc)) {
            ReplaceProcedure(m_hWnd, m_superProc);
        } else {
            ::SetProp(m_hWnd, kBypassProperty, reinterpret_cast<HANDLE>(m_superProc));
            if (m_wideSuperProc) ::SetProp(m_hWnd, kWideBypassProperty, reinterpret_cast<HANDLE>(m_wideSuperProc));
        }
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
    classlib::UnregisterWindowObject(*this);
    m_hWnd = nullptr;
    m_superProc = nullptr;
    m_wideSuperProc = nullptr;
    m_destroying = false;
}

LRESULT CALLBACK CWnd::SharedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = FromHandlePermanent(window);
    if (!object) {
        const auto bypassed = reinterpret_cast<WNDPROC>(::GetProp(window, kBypassProperty));
        return ::CallWindowProc(bypassed ? bypassed : ::DefWindowProc, window, message, wParam, lParam);
    }
    if (message == WM_DESTROY) object->m_destroying = true;
    if (message != WM_NCDESTROY) return object->CallWindowProcedure(message, wParam, lParam);

    const ModuleStateGuard moduleState(object->m_module);
    const CallScope scope(*object, window);
    const LRESULT result = object->CallWindowProcedure(message, wParam, lParam);
    if (FromHandlePermanent(window) == object) {
        // Asked for first, so that a view is freed before the document that closes when it leaves.
        object->ReleaseWhenUnused();
        object->UnsubclassWindow();
    }
    return result;
}

// Each message goes on to SharedWindowProc narrow, as the system would pass it to a narrow procedure, except those that
// would lose a letter on the way.
LRESULT CALLBACK CWnd::WideWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = FromHandlePermanent(window);
    if (!object || !object->m_wideSuperProc) {
        const auto bypassed = reinterpret_cast<WNDPROC>(::GetProp(window, kWideBypassProperty));
        return ::CallWindowProcW(bypassed ? bypassed : ::DefWindowProcW, window, message, wParam, lParam);
    }
    if (IsTextMessage(message)) return ::CallWindowProcW(object->m_wideSuperProc, window, message, wParam, lParam);
    // The handlers of the notifications that its controls send it are narrow.
    if (message == WM_NOTIFYFORMAT && lParam == NF_QUERY) return NFR_ANSI;
    if (IsLetterTheCodePageLacks(message, wParam)) {
        const win::ScopedValue pending(pendingWideLetter, classlib::WideLetter{window, message, wParam});
        return ::CallWindowProcW(narrowEntry, window, message, wParam, lParam);
    }
    return ::CallWindowProcW(narrowEntry, window, message, wParam, lParam);
}
