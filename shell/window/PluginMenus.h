// The menu items that object plug-ins contribute.
#pragma once

#include <windows.h>

namespace shell {

// Fills CDTApp::m_objectPluginTypes, sorted by the plug-ins' names, and answers their number.
int BuildObjectPluginList();

// The items that create objects: those a plug-in supplies, or else one for each plug-in.
void FillPluginObjectsMenu(HMENU popup);

// Lets a plug-in extend an object's context menu.
void AddObjectMenuItems(HMENU popup);

// Answers WM_MENUSELECT. A plug-in's item carries its callback as item data, and the menu is gone by the time the
// command arrives, so the callback is noted when the item is highlighted.
void NoteHighlightedItem(HMENU menu, UINT id, UINT flags);
void RunPluginMenuCommand(int id);

}  // namespace shell
