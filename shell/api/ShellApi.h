// What Varo.exe exports to the plug-ins, the player core and the drag-and-drop library. All calls come on the
// shell's thread. The exports that the player core uses are declared in its DesignTimeApi.h; these are the others.
#pragma once

#include <windows.h>

#include "platform/engine/objects/KFProperty.h"
#include "platform/playercore/DesignTimeApi.h"

extern "C" {

KFObject* DTGetObject(DWORD id);
const char* DTGetGotName();

// A non-zero answer of the hook cancels a deletion.
using DeleteCallbackHook = int (*)();
DeleteCallbackHook DTSetDeleteCallbackHook(DeleteCallbackHook hook);

// Called after the caption button has hidden or shown the palettes.
using PaletteToggleHook = void (*)();
PaletteToggleHook DTSetToolPaletteMinMaxHook(PaletteToggleHook hook);

// False when the Debug palette is closed.
BOOL DTAddDebugMessage(const char* text);

// These two leave a run alone.
int DTDelete();
void DTDeleteObject(DWORD id);

void DTBehaviorDialog();
void DTGrid();
void DTPageSize();
void DTPreferences();
HWND DTObjectList();
HWND DTPluginList();
HWND DTPriorities();
HWND DTProperties();
void DTHidePalettes();
void DTGlobalHelpSystem();

void DTSelectAll();
void DTSelectNone();
int DTGetSelectionCount();
void DTMoveToFront();
void DTAlignObjects(int mode);
void DTAddToGroup();
void DTRemoveFromGroup();
void DTHideObject();
void DTShowObject();
void DTUnHideAll();
void DTLockObject();
void DTUnLockObject();
void DTUnLockAll();
void DTHideEdges();

// Hand the list back to DTDeleteLocalPropertyList.
KFPropertyList* EnumerateCommonPropertiesOfSelected();
void DTDeleteLocalPropertyList(KFPropertyList* list);

// Both raise the id to a free one; the name lasts until the next call. The blanks of `base` become underscores.
const char* MakeObjectName(char* base, DWORD* id);
const char* MakeUniqueName(const char* text, DWORD* id, KFObject* skip);

// Has the object plug-in of that type make an object of what was dropped at the screen point.
int QuillonDropFunction(HWND window, int count, void** items, int kind, int type, int x, int y);
}
