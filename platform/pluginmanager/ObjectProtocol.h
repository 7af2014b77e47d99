// The codes and records of ObjectPluginEntry.
#pragma once

#include <cstddef>

#include "platform/pluginmanager/Plugin.h"

class KFObject;

namespace plugin {

namespace object_code {
inline constexpr uint32_t kFlags = 0;            // none -> FlagsAnswer
inline constexpr uint32_t kName = 2;             // none -> NameAnswer
inline constexpr uint32_t kCreate = 4;           // CreationRecord -> CreationAnswer
inline constexpr uint32_t kAddPopupItems = 32;   // PopupItemsRequest -> MenuItemsAnswer
inline constexpr uint32_t kAddMenuItems = 64;    // MenuItemsRequest -> MenuItemsAnswer
inline constexpr uint32_t kCreationMode = 0x80;  // none -> CreationModeAnswer
inline constexpr uint32_t kCreated = 0x200;      // CreatedNotice; only after a creation from the menu
inline constexpr uint32_t kSaveBegins = 0x4000;  // SaveNotice
inline constexpr uint32_t kSaveEnded = 0x20000;  // SaveNotice
}  // namespace object_code

// Bits of FlagsAnswer.
inline constexpr uint32_t kAddsPopupItems = 0x20;
inline constexpr uint32_t kAddsMenuItems = 0x40;

// Creation modes.
inline constexpr uint16_t kCreateDirectly = 0;
inline constexpr uint16_t kCreateThroughBrowser = 1;

// Wishes of a CreationAnswer. A z-order below 1 asks for a locked object.
inline constexpr int16_t kDefaultWish = 0x7FFF;
inline constexpr int16_t kClientSizeWish = 0x7FFE;

// The drop kind of a database item; its drop type is kQuillon.
inline constexpr uint32_t kDatabaseDropKind = 1300;

// The item data of a menu item that a plug-in added. The selection ends with a null pointer.
using MenuCallback = void (*)(HMENU popup, KFObject** selection, int count, UINT command);

#pragma pack(push, 1)

struct FlagsAnswer : Answer {
    uint32_t flags = 0;
};

struct CreationRecord {
    HGLOBAL savedBlock = nullptr;  // from KFObject::SaveCreationData; stays the caller's
    uint32_t savedSize = 0;
    const char* name = nullptr;
    uint32_t id = 0;
    HWND stage = nullptr;
    uint16_t fromDrop = 0;
    uint32_t dropKind = 0;
    uint32_t dropType = 0;
    uint32_t dropItemCount = 0;
    void** dropItems = nullptr;
    int16_t dropX = 0;
    int16_t dropY = 0;
    uint32_t reserved = 0;
    uint32_t isNew = 0;
};

struct CreationAnswer : Answer {
    KFObject* object = nullptr;  // owned by the stage's screen manager, but not yet in its list
    int16_t x = kDefaultWish;
    int16_t y = kDefaultWish;
    int16_t z = kDefaultWish;
    int16_t width = kDefaultWish;
    int16_t height = kDefaultWish;
};

struct PopupItemsRequest {
    HMENU popup = nullptr;
    HWND mainWindow = nullptr;
    KFObject* selected = nullptr;  // null unless exactly one object is selected
    uint16_t designTime = 1;
};

struct MenuItemsRequest {
    HMENU popup = nullptr;
    HWND mainWindow = nullptr;
    uint16_t designTime = 1;
};

struct MenuItemsAnswer : Answer {
    uint16_t itemsAdded = 0;
};

struct CreationModeAnswer : Answer {
    uint16_t mode = kCreateDirectly;
    uint32_t reserved[2] = {};
};

struct CreatedNotice {
    KFObject* object = nullptr;
    HWND stage = nullptr;
    uint32_t reserved[2] = {};
};

struct SaveNotice {
    uint32_t objectCount = 0;
};

#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(CreationRecord) == 50 && offsetof(CreationRecord, dropX) == 38);
static_assert(sizeof(CreationAnswer) == 22);
#endif

}  // namespace plugin
