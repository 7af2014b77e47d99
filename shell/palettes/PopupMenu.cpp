#include "shell/palettes/PopupMenu.h"

#include "platform/win/Handles.h"

namespace shell {

void ShowPopupMenu(HINSTANCE instance, HWND window, HWND commandWindow, const char* menuName, POINT point) {
    const win::UniqueMenu menu(LoadMenuA(instance, menuName));
    if (!menu) return;
    ClientToScreen(window, &point);
    TrackPopupMenu(GetSubMenu(menu.Get(), 0), TPM_LEFTBUTTON, point.x, point.y, 0, commandWindow, nullptr);
}

POINT PointerPosition(HWND window) {
    POINT point{};
    GetCursorPos(&point);
    if (window) ScreenToClient(window, &point);
    return point;
}

}  // namespace shell
