/*
 * Lets object plug-ins add items to the shell's menus and runs the callbacks of those items. A
 * plug-in is asked for its flags first, and for items only if the flags announce them.
 * BuildObjectPluginList keeps the sorted types in the application object, where a type's index
 * also gives the command id of its item. A callback travels through g_highlighted, from
 * NoteHighlightedItem to RunPluginMenuCommand.
 */
#include "shell/window/PluginMenus.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/pluginmanager/PluginManager.h"
#include "platform/win/Text.h"
#include "shell/CommandIds.h"
#include "shell/app/DTApp.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/page/RunMode.h"
#include "shell/stage/Selection.h"

namespace shell {
namespace {

// The flags of the WM_MENUSELECT that tells of the menu's closing.
constexpr UINT kMenuClosed = 0xFFFF;

struct PluginMenuCallback {
    HMENU popup = nullptr;
    plugin::MenuCallback function = nullptr;
};

PluginMenuCallback g_highlighted;

// True when the plug-in has the flag and then adds items.
bool AskForItems(uint16_t type, uint32_t flag, uint32_t code, void* request) {
    plugin::FlagsAnswer flags;
    ObjectPluginEntry(type, plugin::object_code::kFlags, nullptr, &flags);
    // Read out before Release, after which the answer is not used again.
    const bool willing = (flags.flags & flag) != 0;
    flags.Release();
    if (!willing) return false;

    plugin::MenuItemsAnswer answer;
    ObjectPluginEntry(type, code, request, &answer);
    const bool added = answer.itemsAdded != 0;
    answer.Release();
    return added;
}

// By position: a search by command would also enter the submenus, where a plug-in may use the same id.
plugin::MenuCallback CallbackOfItem(HMENU menu, UINT id) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        // GetMenuItemID answers -1 for an item that opens a submenu, so such items never match a
        // command id.
        if (GetMenuItemID(menu, position) != id) continue;
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_DATA;
        GetMenuItemInfoA(menu, position, /*fByPosition=*/TRUE, &item);
        return reinterpret_cast<plugin::MenuCallback>(item.dwItemData);
    }
    return nullptr;
}

}  // namespace

int BuildObjectPluginList() {
    using NamedType = std::pair<std::string, uint16_t>;
    std::vector<NamedType> plugins;
    for (const uint16_t type : ObjectPluginTypes()) {
        if (type != 0) plugins.emplace_back(ObjectPluginName(type), type);
    }
    // Stable, so plug-ins of the same name keep their order, and an index means the same type when
    // the menu is filled and when the command arrives.
    std::ranges::stable_sort(plugins, {}, &NamedType::first);
    std::ranges::transform(plugins, App().m_objectPluginTypes.begin(), &NamedType::second);
    // Only this many entries of the array are written. Those beyond keep their old values, so
    // callers must go by the count.
    return static_cast<int>(plugins.size());
}

void FillPluginObjectsMenu(HMENU popup) {
    const int count = BuildObjectPluginList();
    const auto& types = App().m_objectPluginTypes;
    bool supplied = false;
    for (int i = 0; i < count; ++i) {
        plugin::MenuItemsRequest request{popup, App().m_hMainWnd};
        // The |= does not stop early, so every plug-in gets its turn even after one has supplied
        // items.
        supplied |= AskForItems(types[i], plugin::kAddsMenuItems, plugin::object_code::kAddMenuItems, &request);
    }
    if (supplied) return;
    for (int i = 0; i < count; ++i) {
        std::string name = ObjectPluginName(types[i]);
        // A nameless plug-in of type 7 is listed as "Plugin ID:7".
        if (name.empty()) name = win::Format("Plugin ID:%d", types[i]);
        // The id carries the index: the third plug-in gets ID_PLUGIN_OBJECT_FIRST + 2, and
        // CreatePluginObject receives 2 again.
        AppendMenuA(popup, MF_STRING, ID_PLUGIN_OBJECT_FIRST + i, name.c_str());
    }
}

void AddObjectMenuItems(HMENU popup) {
    for (const uint16_t type : ObjectPluginTypes()) {
        plugin::PopupItemsRequest request{popup, App().m_hMainWnd, GetSingleSelection()};
        // Here the first plug-in that adds items ends the search, unlike in FillPluginObjectsMenu.
        if (AskForItems(type, plugin::kAddsPopupItems, plugin::object_code::kAddPopupItems, &request)) return;
    }
}

void NoteHighlightedItem(HMENU menu, UINT id, UINT flags) {
    // The closing of the menu is reported before the chosen command arrives, so it must not wipe
    // the noted callback.
    if (flags == kMenuClosed || !menu) return;
    // For an item that opens a submenu the id is a position, so it is not looked up, and the
    // callback is cleared.
    g_highlighted = {menu, flags & MF_POPUP ? nullptr : CallbackOfItem(menu, id)};
}

void RunPluginMenuCommand(int id) {
    // A copy, so that the callback and its popup stay a pair even if another item is noted while
    // the run is being stopped.
    const PluginMenuCallback callback = g_highlighted;
    if (!callback.function) return;
    StopRun();
    callback.function(callback.popup, GetSelectionArray(), GetSelectionCount(), id);
}

}  // namespace shell
