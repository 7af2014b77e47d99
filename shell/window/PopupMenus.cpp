/*
 * Brings a popup menu up to date just before it shows. PreparePopupMenu recognises the popup by
 * the text of its first item and fills or extends it to match. Texts, check marks and enabled
 * states are set by command id in every popup, which has no effect where the id does not occur.
 */
#include "shell/window/PopupMenus.h"

#include <optional>
#include <string>

#include "platform/win/Text.h"
#include "shell/CommandIds.h"
#include "shell/app/DTApp.h"
#include "shell/app/Preferences.h"
#include "shell/stage/Arrange.h"
#include "shell/stage/Selection.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/PluginMenus.h"

namespace shell {
namespace {

// These are compared with the whole text of a popup's first item, tab and shortcut included, so
// the two must be changed together.
constexpr char kPluginObjectsMarker[] = "PlugInObjects";
constexpr char kFileMenuMarker[] = "&New...\tCtrl+N";
constexpr char kBehaviorMarker[] = "&Behavior\tCtrl+B";
constexpr char kPropertiesMarker[] = "Propert&ies\tF4";
// Includes the terminating zero. Longer item texts are cut to 31 characters, so a marker must not
// exceed that.
constexpr int kMarkerSize = 32;

std::string FirstItemText(HMENU popup) {
    char text[kMarkerSize] = {};
    GetMenuStringA(popup, 0, text, kMarkerSize, MF_BYPOSITION);
    return text;
}

// A single ampersand would underline the next letter.
std::string Literally(const std::string& text) {
    std::string escaped;
    // "Cut & Paste" becomes "Cut && Paste".
    for (const char c : text) escaped.append(c == '&' ? 2 : 1, c);
    return escaped;
}

void EnableItem(HMENU popup, UINT id, bool enabled) {
    EnableMenuItem(popup, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void SetItemText(HMENU popup, UINT id, const std::string& text) {
    ModifyMenuA(popup, id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
}

void ListRecentPages(HMENU popup) {
    // As a submenu the same popup can open many times.
    for (int i = 0; i < kMaxRecentPages; ++i) DeleteMenu(popup, ID_RECENT_PAGE_FIRST + i, MF_BYCOMMAND);
    // Counts down, so the page with index 0 ends up at the bottom: three pages appear as 2, 1, 0.
    for (int i = GetRecentPageCount() - 1; i >= 0; --i) {
        AppendMenuA(popup, MF_STRING, ID_RECENT_PAGE_FIRST + i, Literally(GetRecentPage(i)).c_str());
    }
}

void DescribeChange(HMENU popup, UINT id, const char* verb, const std::optional<std::string>& label, const char* key) {
    // Gives for example "Undo Drag 'Title'", a tab and the shortcut. Replacing the text also
    // resets the item's state, so the enabling has to follow. Without a label the old text stays
    // and the item is greyed.
    if (label) SetItemText(popup, id, verb + Literally(*label) + key);
    EnableItem(popup, id, label.has_value());
}

void UpdateItemStates(HMENU popup) {
    const CDTApp& app = App();
    DescribeChange(popup, ID_SHELL_UNDO, "Undo ", app.m_uStack->UndoLabel(), "\tCtrl+Z");
    DescribeChange(popup, ID_SHELL_REDO, "Redo ", app.m_uStack->RedoLabel(), "\tCtrl+Y");
    EnableItem(popup, ID_OBJECT_DELETE, GetSelectionCount() > 0);
    // The argument is the state looked for, so a selection of one hidden and one visible object
    // enables both Hide and Show.
    EnableItem(popup, ID_OBJECT_HIDE, AnySelectedHidden(false));
    EnableItem(popup, ID_OBJECT_SHOW, AnySelectedHidden(true));
    EnableItem(popup, ID_OBJECT_LOCK, AnySelectedLocked(false));
    EnableItem(popup, ID_OBJECT_UNLOCK, AnySelectedLocked(true));
    CheckMenuItem(popup, ID_HIDE_EDGES, MF_BYCOMMAND | (app.m_bHideEdges ? MF_CHECKED : MF_UNCHECKED));
    SetItemText(popup, ID_PAGE_RUN, app.m_bRunning ? "&Stop\tCtrl+F8" : "&Run\tCtrl+F8");
}

}  // namespace

void PreparePopupMenu(HMENU popup) {
    // Kept as a copy, because the first item may be deleted below while later tests still need its
    // text.
    const std::string first = FirstItemText(popup);
    if (first == kPluginObjectsMarker) {
        DeleteMenu(popup, 0, MF_BYPOSITION);
        FillPluginObjectsMenu(popup);
    } else if (first == kFileMenuMarker) {
        ListRecentPages(popup);
    }
    UpdateItemStates(popup);
    if (win::EqualsNoCase(first, kBehaviorMarker) || win::EqualsNoCase(first, kPropertiesMarker)) {
        // The states are already set by now, so a plug-in's new item that happens to share a shell
        // command's id is not altered by them.
        AddObjectMenuItems(popup);
    }
    if (!App().m_showItemAllowed) DeleteMenu(popup, ID_OBJECT_SHOW, MF_BYCOMMAND);
}

}  // namespace shell
