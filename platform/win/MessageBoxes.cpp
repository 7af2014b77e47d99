#include "platform/win/MessageBoxes.h"

namespace win {
namespace {

bool IsUsable(HWND window) {
    return window && ::IsWindowVisible(window) && ::IsWindowEnabled(window);
}

}  // namespace

int TaskModalMessageBox(const char* text, const char* caption, UINT style) {
    const HWND active = ::GetActiveWindow();
    const int answer = ::MessageBoxA(nullptr, text, caption, style | MB_TASKMODAL);
    // The box went on the user's input, so this process may take the foreground.
    if (IsUsable(active) && ::GetActiveWindow() != active) ::SetForegroundWindow(active);
    return answer;
}

int MessageBoxOver(HWND owner, const char* text, const char* caption, UINT style) {
    if (!IsUsable(owner)) owner = ::GetActiveWindow();
    if (IsUsable(owner)) return ::MessageBoxA(owner, text, caption, style);
    return TaskModalMessageBox(text, caption, style | MB_SETFOREGROUND);
}

}  // namespace win
