// Reading and picking menu items by their labels ("&" and shortcuts aside), in this process or another.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/Desktop.h"

namespace test {

struct MenuItem {
    std::string label;
    UINT id = 0;
    bool enabled = false;
    bool checked = false;
    HMENU submenu = nullptr;
    RECT rect{};  // On the screen, while the menu is open.
};

// In a menu bar. Each popup on the path is brought up to date as if it had opened.
MenuItem FindMenuItem(HWND frame, const Texts& path);

// Posts the item's command. Aborts when the item is missing or stays grey.
void PickMenu(HWND frame, const Texts& path);

// Separators are left out. The menu of another process needs a window of its thread.
std::vector<MenuItem> MenuItems(HMENU menu, HWND owner = nullptr);

// The popup menus that are open on the screen, outermost first.
std::vector<HWND> OpenPopups();

// For a popup menu that is open or opening (in this process: from inside RunBeside): its items, and picking one with
// the pointer.
std::vector<MenuItem> PopupItems();
void PickPopup(const Texts& path);

// Alt by itself gives the menu bar of the focused window the keys, where Down opens the first menu. Whether it opened;
// it is closed again. In this process: from inside RunBeside.
bool AltOpensTheMenuBar();

}  // namespace test
