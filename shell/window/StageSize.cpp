#include "shell/window/StageSize.h"

#include <algorithm>

#include "shell/app/DTApp.h"
#include "shell/objects/PageObjects.h"

namespace shell {
namespace {

POINT TopLeftOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top};
}

void ResizeBackgrounds(int width, int height) {
    const KFGroup* group = CurrentGroup();
    if (!group) return;
    for (KFGraphical* object : group->GraphicalObjects()) {
        if (IsBackground(*object)) SetObjectSize(*object, width, height);
    }
}

bool ApplyRequestedSize() {
    KFScrnmgr* screen = Screen();
    if (!screen) return false;
    const SIZE requested = screen->GetRequestedSize();
    if (requested.cx == 0 || requested.cy == 0) return false;
    // Cleared first: resizing asks for the limits again.
    screen->RequestSizeChange(0, 0);
    ResizeStage(requested.cx, requested.cy, /*keepBackgrounds=*/false);
    return true;
}

}  // namespace

SIZE StageSizeFromCanvas() {
    return {App().m_canvasWidth + 2 * GetSystemMetrics(SM_CXDLGFRAME),
            App().m_canvasHeight + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION)};
}

POINT CenteredOnScreen(SIZE window, SIZE screen) {
    return {std::max(screen.cx / 2 - window.cx / 2, 0L), std::max(screen.cy / 2 - window.cy / 2, 0L)};
}

SIZE ScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

SIZE StageClientSize() {
    RECT client{};
    GetClientRect(App().m_hStageWnd, &client);
    return {client.right, client.bottom};
}

void ResizeStage(int width, int height, bool keepBackgrounds) {
    CDTApp& app = App();
    app.m_canvasWidth = width;
    app.m_canvasHeight = height;
    const SIZE size = StageSizeFromCanvas();
    const POINT corner = app.m_settings.loadCenter ? CenteredOnScreen(size, ScreenSize()) : TopLeftOf(app.m_hMainWnd);
    const BOOL visible = IsWindowVisible(app.m_hMainWnd);
    MoveWindow(app.m_hMainWnd, corner.x, corner.y, size.cx, size.cy, /*bRepaint=*/visible);
    if (!keepBackgrounds) ResizeBackgrounds(width, height);
    if (visible) InvalidateRect(app.m_hMainWnd, nullptr, /*bErase=*/TRUE);
}

void GetStageMinMaxInfo(HWND window, MINMAXINFO& info) {
    if (ApplyRequestedSize()) info.ptMaxPosition = TopLeftOf(window);
    const SIZE size = StageSizeFromCanvas();
    info.ptMaxSize = info.ptMinTrackSize = info.ptMaxTrackSize = {size.cx, size.cy};
}

}  // namespace shell
