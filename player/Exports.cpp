// The calls through which the player core drives the player.
#include "platform/engine/Engine.h"
#include "platform/playercore/DesignTimeApi.h"
#include "player/PlayerWindow.h"

BOOL DTOpenScene(const char* path) {
    PlayerResetPlugins();
    ::ShowWindow(PlayerMainWindow(), SW_SHOW);
    return PlayerOpenPage(path);
}

BOOL DTExit() {
    ::PostQuitMessage(0);
    return TRUE;
}

extern "C" KFObject* DTGetObject(DWORD id) {
    const KFScrnmgr* screen = GetScreenManager(PlayerMainWindow());
    return screen ? screen->ObjectList().GetObjectA(id) : nullptr;
}

HWND DTGetMainWindow() {
    return PlayerMainWindow();
}
