// The road of a message from the window procedure to its handler.
#include "platform/classlib/core/Exception.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/classlib/windows/WindowRegistry.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/win/Handles.h"

using classlib::MessageKind;
using classlib::RoutedMessage;

namespace {

thread_local MSG currentMessage{};

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

const MSG* CWnd::GetCurrentMessage() {
    return &currentMessage;
}

LRESULT CWnd::CallWindowProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    const ModuleStateGuard moduleState(m_module);
    const CallScope scope(*this, m_hWnd);
    const auto time = static_cast<DWORD>(::GetMessageTime());
    const CPoint position(static_cast<LPARAM>(::GetMessagePos()));
    const win::ScopedValue current(currentMessage, MSG{m_hWnd, message, wParam, lParam, time, position});
    try {
        return WindowProc(message, wParam, lParam);
    } catch (...) {
        // An area left invalid would bring the same failure straight back.
        if (message == WM_PAINT && currentMessage.hwnd) ::ValidateRect(currentMessage.hwnd, nullptr);
        ReportCurrentException();
        return message == WM_CREATE ? -1 : 0;
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CallScope scope(*this);
    RoutedMessage routed{.kind = MessageKind::Window, .code = message, .wParam = wParam, .lParam = lParam};
    if (CallHandler(routed)) return routed.result;
    if (message == WM_COMMAND && OnCommand(wParam, lParam)) return 0;
    if (message == WM_NOTIFY && lParam && OnNotify(wParam, lParam, &routed.result)) return routed.result;
    return scope.IsTargetDeleted() ? 0 : DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    classlib::WideLetter& pending = classlib::PendingWideLetter();
    if (m_wideSuperProc && pending.window == m_hWnd && pending.message == message) {
        const classlib::WideLetter letter = std::exchange(pending, {});
        return ::CallWindowProcW(m_wideSuperProc, m_hWnd, message, letter.letter, lParam);
    }
    return m_superProc ? ::CallWindowProc(m_superProc, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
    return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    constexpr UINT kFromAccelerator = 1;
    RoutedMessage command{.kind = MessageKind::Command, .code = HIWORD(wParam), .id = LOWORD(wParam)};
    if (const auto control = reinterpret_cast<HWND>(lParam)) {
        // What the exchange does to a control is no edit of the user's, and a handler would start another exchange.
        if (m_exchangingData) return TRUE;
        LRESULT ignored = 0;
        if (ReflectToChild(control, WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
    } else if (command.code <= kFromAccelerator) {
        command.code = 0;
        CCmdUI state(command.id);
        state.DoUpdate(*this, /*disableIfNoHandler=*/false);
        if (!state.IsEnabled()) return TRUE;
    }
    return command.id != 0 && RouteCommand(command);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (ReflectToChild(header.hwndFrom, WM_NOTIFY, wParam, lParam, result)) return TRUE;
    RoutedMessage notification{
        .kind = MessageKind::Notify, .code = header.code, .id = static_cast<UINT>(header.idFrom), .lParam = lParam};
    if (!RouteCommand(notification)) return FALSE;
    *result = notification.result;
    return TRUE;
}

void CWnd::OnDrawItem(int controlId, DRAWITEMSTRUCT* item) {
    LRESULT ignored = 0;
    if (!ReflectToChild(item->hwndItem, WM_DRAWITEM, controlId, reinterpret_cast<LPARAM>(item), &ignored)) Default();
}

bool CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* control = FromHandlePermanent(child);
    if (!control) return false;
    const ModuleStateGuard moduleState(control->m_module);
    const CallScope scope(*control, child);
    return control->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    RoutedMessage reflected{.kind = MessageKind::ReflectedCommand, .code = HIWORD(wParam), .lParam = lParam};
    if (message == WM_NOTIFY) {
        reflected.kind = MessageKind::ReflectedNotify;
        reflected.code = reflected.Pointer<NMHDR>()->code;
    }
    const bool handled = CallHandler(reflected);
    *result = reflected.result;
    return handled;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL onlyPermanent) {
    // Listed first, because the handlers may destroy and create windows.
    for (const HWND window : classlib::ChildWindows(m_hWnd, deep)) {
        if (!onlyPermanent) {
            ::SendMessage(window, message, wParam, lParam);
        } else if (CWnd* object = FromHandlePermanent(window)) {
            object->CallWindowProcedure(message, wParam, lParam);
        }
    }
}

bool CWnd::TranslateFrameAccelerator() {
    auto* frame = dynamic_cast<CFrameWnd*>(this);
    if (!frame) frame = GetParentFrame();
    if (!frame || !frame->m_hAccelTable) return false;
    MSG key = currentMessage;
    key.hwnd = frame->m_hWnd;
    return ::TranslateAccelerator(frame->m_hWnd, frame->m_hAccelTable, &key) != 0;
}
