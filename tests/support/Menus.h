// Reading and picking menu items by their labels ("&" and shortcuts aside).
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
};

// For the menu bar of a window of this process. Each popup on the path is brought up to date as if it had opened.
MenuItem FindMenuItem(HWND frame, const Texts& path);

// Posts the item's command. Aborts when the item is missing or stays grey.
void PickMenu(HWND frame, const Texts& path);

// The items of a menu of this process, separators left out.
std::vector<MenuItem> MenuItems(HMENU menu);

// The popup menus that are open on the screen, outermost first.
std::vector<HWND> OpenPopups();

// For a popup menu of this process that is open or opening, from inside RunBeside: its items, and picking one with
// the pointer.
std::vector<MenuItem> PopupItems();
void PickPopup(const Texts& path);

}  // namespace test
