// The codes and records of BehaviorPluginEntry.
#pragma once

#include <cstddef>

#include "platform/pluginmanager/Plugin.h"

class KFBehavior;
class KFObject;

namespace plugin {

namespace behavior_code {
inline constexpr uint32_t kParameterEditor = 4;             // EditorRequest -> EditorAnswer
inline constexpr uint32_t kCategoryText = 32;               // CategoryRequest -> CategoryTextAnswer
inline constexpr uint32_t kItemText = 256;                  // ItemTextRequest -> ItemTextAnswer
inline constexpr uint32_t kItemHelp = 512;                  // ItemHelpRequest -> HelpAnswer
inline constexpr uint32_t kCategoryHelp = 2048;             // CategoryRequest -> HelpAnswer
inline constexpr uint32_t kActionTrace = 4096;              // ActionTraceRequest -> TraceAnswer
inline constexpr uint32_t kMessageTrace = 8192;             // FiringRecord -> TraceAnswer
inline constexpr uint32_t kName = 0x8000;                   // none -> NameAnswer
inline constexpr uint32_t kActionDoneTrace = 0x20000;       // ActionTraceRequest -> TraceAnswer
inline constexpr uint32_t kActionNotification = 0x1000000;  // ActionNotice -> ActionNoticeAnswer
// Sent by the plug-in manager and the engine only.
inline constexpr uint32_t kCategory = 8;    // CatalogRequest -> CatalogAnswer
inline constexpr uint32_t kRunAction = 16;  // FiringRecord
}  // namespace behavior_code

enum class ItemKind : uint16_t { Message = 0, Action = 1 };
enum class EditorMode : uint32_t { Open = 0, CloseKeeping = 1, CloseDiscarding = 2 };
enum class NoticeKind : uint32_t { ApplyNotice = 1, ApplyCheck = 2, LoadCheck = 3, LoadNotice = 4 };
enum class NoticeReply : uint32_t { Unchanged = 3, NewId = 4, NewIdWithoutParameters = 5 };

// The messages that the engine raises and the actions that answer them, all of kStandardBehaviors.
inline constexpr uint16_t kMessageSceneStart = 1;
inline constexpr uint16_t kMessageClick = 2;
inline constexpr uint16_t kActionShowObject = 1;  // the parameters are a name, without a terminator
inline constexpr uint16_t kActionHideObject = 2;
inline constexpr uint16_t kActionGoToScene = 3;
inline constexpr uint16_t kActionQuit = 4;

inline constexpr size_t kItemTextSize = 32;
inline constexpr size_t kLongTextSize = 256;

#pragma pack(push, 1)

struct FiringRecord {
    uint16_t messageId = 0;
    uint16_t messageType = 0;
    uint8_t reserved[6] = {};
    KFObject* object = nullptr;
    KFBehavior* behavior = nullptr;
    uint8_t reservedTail[6] = {};
};

struct CategoryRequest {
    const char* category = nullptr;
};

struct CategoryTextAnswer : Answer {
    HINSTANCE instance = nullptr;
    uint16_t iconId = 0;
    uint16_t reserved = 0;
    char description[kLongTextSize] = {};
};

// Answered by name or, when the name is null or empty, by id.
struct ItemTextRequest {
    ItemKind kind = ItemKind::Message;
    const char* name = nullptr;
    uint32_t itemId = 0;
    uint32_t objectId = 0;
    const char* category = nullptr;
    KFObject* object = nullptr;
};

struct ItemTextAnswer : Answer {
    char text[kItemTextSize] = {};
    uint16_t itemId = 0;
    char description[kLongTextSize] = {};
};

struct ItemHelpRequest {
    ItemKind kind = ItemKind::Message;
    const char* name = nullptr;
};

struct HelpAnswer : Answer {
    char helpFile[kLongTextSize] = {};
    uint32_t context = 0;
};

struct EditorRequest {
    HWND parent = nullptr;
    HWND stage = nullptr;
    FiringRecord* firing = nullptr;
    EditorMode mode = EditorMode::Open;
};

// The data stay valid until the next editor call.
struct EditorAnswer : Answer {
    const void* parameters = nullptr;
    uint32_t parameterLength = 0;
};

struct ActionNotice {
    NoticeKind kind = NoticeKind::ApplyNotice;
    uint32_t objectId = 0;
    uint16_t actionId = 0;
    const void* parameters = nullptr;
    uint16_t parameterLength = 0;
};

struct ActionNoticeAnswer : Answer {
    NoticeReply reply = NoticeReply::Unchanged;
    uint32_t newId = 0;
};

struct ActionTraceRequest {
    FiringRecord* firing = nullptr;
    void* hookArgument = nullptr;
};

struct TraceAnswer : Answer {
    char text[kLongTextSize] = {};
};

struct CatalogRequest {
    ItemKind kind = ItemKind::Message;
    uint16_t objectType = 0;
    KFObject* object = nullptr;
};

// The plug-in's one category of the kind asked for.
struct CatalogAnswer : Answer {
    const char* category = nullptr;
    const char* const* items = nullptr;
    uint32_t itemCount = 0;
};

#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(FiringRecord) == 24 && offsetof(FiringRecord, object) == 10);
static_assert(sizeof(CategoryTextAnswer) == 16 + kLongTextSize);
static_assert(sizeof(ItemTextAnswer) == 42 + kLongTextSize);
static_assert(sizeof(HelpAnswer) == 268);
#endif

}  // namespace plugin
