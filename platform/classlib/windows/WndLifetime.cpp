// How a CWnd gets its window and loses it.
#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/dialogs/DialogKeys.h"
#include "platform/classlib/ole/OleDropTarget.h"
#include "platform/classlib/windows/WindowRegistry.h"
#include "platform/classlib/windows/Wnd.h"

namespace {

// Holds the window's former procedure while ours cannot be taken out of the chain, because another lies on top of it.
constexpr char kBypassProperty[] = "AfxFormerProcedure";

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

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
    m_superProc = bypassed ? bypassed : ReplaceProcedure(window, SharedWindowProc);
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
        if (::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(SharedWindowProc)) {
            ReplaceProcedure(m_hWnd, m_superProc);
        } else {
            ::SetProp(m_hWnd, kBypassProperty, reinterpret_cast<HANDLE>(m_superProc));
        }
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
    classlib::UnregisterWindowObject(*this);
    m_hWnd = nullptr;
    m_superProc = nullptr;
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
