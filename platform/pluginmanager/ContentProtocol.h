// Content ids, and the codes and records of ContentPluginEntry.
#pragma once

#include "platform/pluginmanager/Plugin.h"

namespace plugin {

// A content id is the content plug-in's type and the 1-based entry of a content table. 0 is no content.
constexpr uint32_t MakeContentId(uint16_t type, uint16_t entry) {
    return static_cast<uint32_t>(type) << 16 | entry;
}
constexpr uint16_t ContentTypeOf(uint32_t id) {
    return HIWORD(id);
}
constexpr uint16_t ContentEntryOf(uint32_t id) {
    return LOWORD(id);
}

namespace content_code {
inline constexpr uint32_t kContentName = 0x8000;  // ContentNameRequest -> ContentNameAnswer
inline constexpr uint32_t kName = 0x40000;        // none -> NameAnswer
// Sent by the engine only.
inline constexpr uint32_t kLoadPicture = 1;  // FileRequest -> PictureAnswer
inline constexpr uint32_t kLoadCursor = 2;   // FileRequest -> CursorAnswer
inline constexpr uint32_t kPlaySound = 4;    // FileRequest
}  // namespace content_code

#pragma pack(push, 1)

struct ContentNameRequest {
    uint32_t contentId = 0;
};

struct ContentNameAnswer : Answer {
    uint16_t contentType = 0;
    uint16_t entry = 0;
    const char* name = nullptr;
};

struct FileRequest {
    const char* path = nullptr;
};

// The caller owns the handles of these two answers.
struct PictureAnswer : Answer {
    HBITMAP bitmap = nullptr;
};

struct CursorAnswer : Answer {
    HCURSOR cursor = nullptr;
};

#pragma pack(pop)

}  // namespace plugin
