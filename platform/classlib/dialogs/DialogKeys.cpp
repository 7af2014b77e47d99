#include "platform/classlib/dialogs/DialogKeys.h"

namespace {

constexpr char kMarker[] = "AfxDialogKeys";

thread_local HHOOK hook = nullptr;
thread_local int dialogCount = 0;

bool IsDialog(HWND window) {
    return MAKEINTATOM(::GetClassLongPtr(window, GCW_ATOM)) == WC_DIALOG;
}

// A menu or a drag reads the keys itself.
bool IsTracking() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE || thread.hwndCapture);
}

HWND DialogThatTakes(const MSG& key) {
    const HWND root = ::GetAncestor(key.hwnd, GA_ROOT);
    if (::GetProp(root, kMarker)) return root;
    // A modal dialog looks after the keys of its child dialogs.
    if (IsDialog(root)) return nullptr;
    if (key.message != WM_KEYDOWN || key.wParam != VK_TAB || ::GetKeyState(VK_CONTROL) < 0) return nullptr;
    for (HWND window = key.hwnd; window && window != root; window = ::GetParent(window)) {
        if (::GetProp(window, kMarker)) return window;
    }
    return nullptr;
}

LRESULT CALLBACK OnGetMessage(int code, WPARAM removal, LPARAM lParam) {
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    const bool takenKey =
        code == HC_ACTION && removal & PM_REMOVE && message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (takenKey && message.hwnd && !IsTracking()) {
        const HWND dialog = DialogThatTakes(message);
        if (dialog && ::IsDialogMessage(dialog, &message)) message.message = WM_NULL;
    }
    return ::CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

namespace classlib {

void EnableDialogKeys(HWND dialog) {
    if (!::SetProp(dialog, kMarker, dialog)) return;
    if (dialogCount++ == 0) hook = ::SetWindowsHookEx(WH_GETMESSAGE, OnGetMessage, nullptr, ::GetCurrentThreadId());
}

void DisableDialogKeys(HWND dialog) {
    if (::RemoveProp(dialog, kMarker) && --dialogCount == 0) ::UnhookWindowsHookEx(hook);
}

INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace classlib
