/*
 * Menus are read into one shared snapshot and then copied out as a list of items: directly when
 * the menu belongs to this process, through a hook inside the other process when it does not. Two
 * ways of picking build on that list. The menu bar is walked with messages and the command is
 * posted, so nothing has to open on the screen. Popup menus are found as windows and their items
 * clicked with the real pointer, each click opening the menu that the next step waits for.
 */
#include "tests/support/Menus.h"

#include <algorithm>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"
#include "tests/support/probe/MenuProbe.h"

namespace test {
namespace {

// The hook is set on the window's thread alone, which brings the library into that process.
// SendMessage returns only after the hook has seen the message, so the snapshot can be read as
// soon as this function is back.
void ReadThroughProbe(HWND window, HMENU menu) {
    static const HMODULE probe = win::LoadProgramLibrary("menuprobe.dll");
    const win::Unique<HHOOK, ::UnhookWindowsHookEx> hook(
        ::SetWindowsHookExA(WH_CALLWNDPROC, win::FindExport<std::remove_pointer_t<HOOKPROC>>(probe, "MenuProbeHook"),
                            probe, ::GetWindowThreadProcessId(window, nullptr)));
    ::SendMessageA(window, ::RegisterWindowMessageA(kProbeMessage), reinterpret_cast<WPARAM>(menu), 0);
}

// With the separators. `window` tells whose menu it is; null means this process.
std::vector<MenuItem> AllItems(HWND window, HMENU menu) {
    const SharedProbedMenu shared;
    DWORD process = ::GetCurrentProcessId();
    if (window) ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId()) {
        ReadMenu(menu, shared.Get());
    } else {
        ReadThroughProbe(window, menu);
    }
    std::vector<MenuItem> items;
    for (const auto& [label, info, rect] : std::span(shared.Get().items, shared.Get().count)) {
        // A separator comes out with an empty label, which is how WithoutSeparators knows it.
        items.push_back({PlainLabel(label), info.wID, !(info.fState & MFS_DISABLED), (info.fState & MFS_CHECKED) != 0,
                         info.hSubMenu, rect});
    }
    return items;
}

std::vector<MenuItem> WithoutSeparators(std::vector<MenuItem> items) {
    std::erase_if(items, [](const MenuItem& item) { return item.label.empty(); });
    return items;
}

size_t PositionOf(const std::vector<MenuItem>& items, const std::string& label) {
    const auto found = std::ranges::find(items, PlainLabel(label), &MenuItem::label);
    if (found != items.end()) return found - items.begin();
    std::string offered;
    for (const MenuItem& item : items) offered += " [" + item.label + "]";
    Abort("No menu item " + label + " among" + offered);
}

std::vector<MenuItem> ItemsOfPopup(size_t depth) {
    std::vector<HWND> popups;
    if (!WaitUntil([&] { return (popups = OpenPopups()).size() > depth; })) Abort("No menu opened");
    return AllItems(popups[depth], reinterpret_cast<HMENU>(::SendMessageA(popups[depth], MN_GETHMENU, 0, 0)));
}

}  // namespace

MenuItem FindMenuItem(HWND frame, const Texts& path) {
    MenuItem item{.submenu = ::GetMenu(frame)};
    for (const std::string& label : path) {
        const std::vector<MenuItem> items = AllItems(frame, item.submenu);
        // The list still has its separators, so this index is the item's true position in the
        // menu, which WM_INITMENUPOPUP has to carry.
        const size_t position = PositionOf(items, label);
        item = items[position];
        // Sent before the next round reads the submenu: for "File", "Save" the File popup is
        // updated first, and only then is the state of Save read.
        if (item.submenu) ::SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.submenu), position);
    }
    return item;
}

void PickMenu(HWND frame, const Texts& path) {
    MenuItem item;
    // Each try walks the whole path again, so the popups are updated anew until the item is
    // enabled. A missing label is not waited for: PositionOf aborts at once.
    if (!WaitUntil([&] { return (item = FindMenuItem(frame, path)).enabled; })) Abort("Greyed: " + path.back());
    PostCommand(frame, item.id);
}

std::vector<MenuItem> MenuItems(HMENU menu, HWND owner) {
    return WithoutSeparators(AllItems(owner, menu));
}

std::vector<HWND> OpenPopups() {
    std::vector<HWND> popups = TopWindows();
    // "#32768" is the system's window class for popup menus.
    std::erase_if(popups, [](HWND window) { return win::WindowClassName(window) != "#32768"; });
    std::ranges::reverse(popups);
    return popups;
}

std::vector<MenuItem> PopupItems() {
    return WithoutSeparators(ItemsOfPopup(0));
}

void PickPopup(const Texts& path) {
    // A click at depth 0 opens the submenu, and ItemsOfPopup(1) then waits until two popups are
    // there.
    for (size_t depth = 0; depth < path.size(); ++depth) {
        const std::vector<MenuItem> items = ItemsOfPopup(depth);
        const MenuItem& item = items[PositionOf(items, path[depth])];
        if (!item.enabled) Abort("Greyed: " + item.label);
        Click(Centre(item.rect));
    }
}

bool AltOpensTheMenuBar() {
    PressKey(VK_MENU);
    PressKey(VK_DOWN);
    const bool opened = WaitUntil([] { return !OpenPopups().empty(); });
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    // The wait stands before `opened` so that the closing is awaited even when no menu came up.
    return WaitUntil([] { return OpenPopups().empty(); }) && opened;
}

}  // namespace test
