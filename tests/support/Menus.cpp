#include "tests/support/Menus.h"

#include <algorithm>

#include "platform/win/Text.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

namespace test {
namespace {

MenuItem ItemAt(HMENU menu, int position) {
    char label[512] = {};
    MENUITEMINFOA info{.cbSize = sizeof info, .fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING};
    info.dwTypeData = label;
    info.cch = sizeof label;
    ::GetMenuItemInfoA(menu, position, TRUE, &info);
    return {PlainLabel(label), info.wID, !(info.fState & MFS_DISABLED), (info.fState & MFS_CHECKED) != 0,
            info.hSubMenu};
}

int PositionOf(HMENU menu, const std::string& label) {
    std::string offered;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        const std::string found = ItemAt(menu, position).label;
        if (found == PlainLabel(label)) return position;
        offered += " [" + found + "]";
    }
    Abort("No menu item " + label + " among" + offered);
}

HWND WaitForPopup(size_t depth) {
    std::vector<HWND> popups;
    if (!WaitUntil([&] { return (popups = OpenPopups()).size() > depth; })) Abort("No menu opened");
    return popups[depth];
}

HMENU MenuOf(HWND popup) {
    return reinterpret_cast<HMENU>(::SendMessageA(popup, MN_GETHMENU, 0, 0));
}

}  // namespace

MenuItem FindMenuItem(HWND frame, const Texts& path) {
    MenuItem item{.submenu = ::GetMenu(frame)};
    for (const std::string& label : path) {
        const int position = PositionOf(item.submenu, label);
        item = ItemAt(item.submenu, position);
        if (item.submenu) ::SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.submenu), position);
    }
    return item;
}

void PickMenu(HWND frame, const Texts& path) {
    if (!WaitUntil([&] { return FindMenuItem(frame, path).enabled; })) Abort("Greyed: " + path.back());
    PostCommand(frame, FindMenuItem(frame, path).id);
}

std::vector<MenuItem> MenuItems(HMENU menu) {
    std::vector<MenuItem> items;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) items.push_back(ItemAt(menu, position));
    std::erase_if(items, [](const MenuItem& item) { return item.label.empty(); });
    return items;
}

std::vector<HWND> OpenPopups() {
    std::vector<HWND> popups = TopWindows();
    std::erase_if(popups, [](HWND window) { return win::WindowClassName(window) != "#32768"; });
    std::ranges::reverse(popups);
    return popups;
}

std::vector<MenuItem> PopupItems() {
    return MenuItems(MenuOf(WaitForPopup(0)));
}

void PickPopup(const Texts& path) {
    for (size_t depth = 0; depth < path.size(); ++depth) {
        const HMENU menu = MenuOf(WaitForPopup(depth));
        const int position = PositionOf(menu, path[depth]);
        if (!ItemAt(menu, position).enabled) Abort("Greyed: " + path[depth]);
        RECT rect;
        ::GetMenuItemRect(nullptr, menu, position, &rect);
        Click(Centre(rect));
    }
}

}  // namespace test
