// The records of the "Quillon Object" clipboard format, and the table that says which of them may be trusted.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>

class CView;
class ODBBaseClass;

inline constexpr char kDragPayloadFormatName[] = "Quillon Object";

// The folder code of a widget dragged from the "Local Widgets" family; the dragged text names the widget.
inline constexpr int kLocalWidgetFolderCode = 9;

struct DragPayloadItem {
    HTREEITEM sourceItem;  // null for a list
    int listIndex;         // -1 for a tree
    LPARAM listItemData;   // the query's id, from the query list
    int valueType;
    BOOL isCollection;
    BOOL isFolder;
    BOOL folderFlag;
    int folderCode;
    ODBBaseClass* draggedObject;  // holds one reference
    ODBBaseClass* targetObject;   // holds one reference
    DWORD reserved[3];
};

struct DragPayload {
    void* sourceWindow;  // the source BaseTree, or the source list control
    CView* companionView;
    DWORD sceneObjectId;
    int itemCount;
    DragPayloadItem* items;  // shared by all copies of this block
    int fetchMode;
    int treeMode;
    const char* familyName;
    const char* className;
    BOOL rightButton;
    int objectKind;  // 0 for a folder item
};

#ifndef _WIN64
static_assert(sizeof(DragPayloadItem) == 52 && offsetof(DragPayloadItem, draggedObject) == 32);
static_assert(sizeof(DragPayload) == 44 && offsetof(DragPayload, objectKind) == 40);
#endif

// A payload holds addresses, and anybody can put a block of this format on the clipboard. So its writer lists the
// finished payload here and takes it off before releasing the items, and a reader follows no pointer of a block that
// is not listed.
void RegisterLivePayload(const DragPayload& payload);
void UnregisterLivePayload(const DragPayloadItem* items);

// True when every field of `payload`, which may be a copy made by OLE, equals that of a listed one.
bool IsLivePayload(const DragPayload& payload);

// Copies the payload out of a global memory block; false when the block is too short or the payload is not listed.
bool ReadLivePayload(HGLOBAL block, DragPayload* payload);
