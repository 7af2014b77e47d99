// The exports through which the player core drives its host program and the editor library. The core finds them by
// name and never links against them; their owners include this header so that the compiler compares the two sides.
#pragma once

#include <windows.h>

#include "platform/database/hliptrs.h"

class KFObject;
struct KFProperty;

namespace plugin {
struct CreationAnswer;
}

using SelectionChangedCallback = void (*)();
using ValueChangedCallback = void (*)(KFObject* object, DWORD propertyId, void* value, int type);

extern "C" {

// Of the shell and of the player.
HWND DTGetMainWindow();
BOOL DTOpenScene(const char* path);
BOOL DTExit();

// Of the shell.
BOOL DTNewScene(const char* path);
BOOL DTSaveScene(const char* path);
void DTCloseScene();
const char* DTGetSdtName();
BOOL DTGetDirtyFlag();
BOOL DTSetDirtyFlag(BOOL dirty);
void DTRun();
void DTStop();
HWND DTDebug();
void DTCut();
void DTCopy();
void DTPaste();
int DTGetPageSize(int* width, int* height);
void DTSetPageSize(int width, int height);
int DTGetPreferences(int* outlines, int* reloadLast, int* centre);
int DTSetPreferences(int outlines, int reloadLast, int centre);
int DTGetGridSettings(int* shown, int* snap, int* width, int* height, int* colour);
int DTSetGridSettings(int shown, int snap, int width, int height, int colour);
BOOL DTColorDlg(HWND owner, COLORREF* colour);
int DTGetSelectedObjectList(DWORD* ids, int capacity);
SelectionChangedCallback DTRegisterSelectionChangedCallback(SelectionChangedCallback callback);
ValueChangedCallback DTRegisterValueChangedCallback(ValueChangedCallback callback);
// The caller deletes the result.
KFProperty* RetrieveCommonPropertyValueOfSelected(DWORD propertyId);
BOOL QuillonCreateChild(BOOL offset, const plugin::CreationAnswer* answer);

// Of the editor library. EditorStartup gives the Application Manager's window, or null when it failed.
HWND EditorStartup();
void EditorShutdown();
void RestoreWindows();
void ShowObjectsWindow(ODBBaseClassPtr object, BOOL newWindow, int connection, DWORD* sceneObjectIds, BOOL sceneItems);
void ShowLocalDlg(DWORD sceneObjectId, int* storage, int* preCache);
void RemovePropInspOfObj(DWORD sceneObjectId);

// Of the player core itself. The shell passes no arguments; the player passes its content and what to play of it.
void VaroInitNotify(const char* content, const char* arguments, const char* program, int reserved1, int reserved2);
void VaroTimerProc(UINT_PTR timerId);
}
