#include "platform/classlib/dialogs/DialogKeys.h"

#include "platform/classlib/windows/FrameWnd.h"
#include "platform/classlib/windows/WindowRegistry.h"
#include "platform/win/Text.h"

namespace {

constexpr char kMarker[] = "AfxDialogKeys";
constexpr UINT_PTR kComboBoxKeysId = 1;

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
        // The hook is wide, and sees a letter before a narrow GetMessage changes it into the code page's look-alike.
        if (dialog && ::IsDialogMessageW(dialog, &message)) message.message = WM_NULL;
    }
    return ::CallNextHookEx(nullptr, code, removal, lParam);
}

// The nearest frame that holds the control, short of the owner of a dialog.
CFrameWnd* FrameAround(HWND control) {
    const HWND root = ::GetAncestor(control, GA_ROOT);
    for (HWND window = ::GetParent(control); window; window = ::GetParent(window)) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(window))) return frame;
        if (window == root) break;
    }
    return nullptr;
}

bool TranslateFrameAccelerator(MSG key) {
    CFrameWnd* frame = FrameAround(key.hwnd);
    if (!frame || !frame->m_hAccelTable) return false;
    key.hwnd = frame->m_hWnd;
    return ::TranslateAccelerator(frame->m_hWnd, frame->m_hAccelTable, &key) != 0;
}

// Under Wine a combo box keeps every Alt key to itself, although it uses only Alt+Up and Alt+Down, which drop and close
// its list.
LRESULT CALLBACK ComboBoxKeyProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_SYSKEYDOWN && wParam != VK_UP && wParam != VK_DOWN) {
        if (TranslateFrameAccelerator(MSG{box, message, wParam, lParam, 0, {}})) return 0;
        return ::DefWindowProc(box, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(box, ComboBoxKeyProc, kComboBoxKeysId);
    return ::DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

namespace classlib {

void EnableDialogKeys(HWND dialog) {
    if (!::SetProp(dialog, kMarker, dialog)) return;
    if (dialogCount++ == 0) hook = ::SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, ::GetCurrentThreadId());
}

void DisableDialogKeys(HWND dialog) {
    if (::RemoveProp(dialog, kMarker) && --dialogCount == 0) ::UnhookWindowsHookEx(hook);
}

void PassComboBoxAltKeys(HWND dialog) {
    for (const HWND control : ChildWindows(dialog, /*deep=*/false)) {
        if (win::EqualsNoCase(win::WindowClassName(control), WC_COMBOBOX)) {
            ::SetWindowSubclass(control, ComboBoxKeyProc, kComboBoxKeysId, 0);
        }
    }
}

INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace classlib
