// The player's one window, and the page that it shows.
#pragma once

#include <windows.h>

#include "player/ResourceIds.h"

inline constexpr char kPlayerCoreFile[] = "ztkv7ply.dll";
// Also the name of the window's class.
inline constexpr char kPlayerCaption[] = PLAYER_TITLE;

// Hidden until a page is opened. Null when it cannot be made.
HWND PlayerCreateMainWindow(HWND parent);
HWND PlayerMainWindow();

// Null opens the current page again. When the page cannot be opened, the present one stays.
bool PlayerOpenPage(const char* path);

void PlayerResetPlugins();
void PlayerShutdown();
