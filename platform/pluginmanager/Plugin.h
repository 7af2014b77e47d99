// What all plug-ins share: their kinds and types, the entry function and the start of every answer.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr int MPI_SUCCESS = 1000;
inline constexpr int MPI_NOT_HANDLED = 1001;  // unknown type or code; the answer is untouched
inline constexpr int MPI_FAILED = 1002;

namespace plugin {

enum class Kind : uint16_t { Object, Behavior, Content };

// Types are unique across the three kinds.
inline constexpr uint16_t kFileContent = 2;
inline constexpr uint16_t kQuillon = 1000;  // registered by the player core
inline constexpr uint16_t kPicture = 0x1001;
inline constexpr uint16_t kText = 0x1002;
inline constexpr uint16_t kBackground = 0x1004;
inline constexpr uint16_t kButton = 0x1005;
inline constexpr uint16_t kGroup = 0x1007;
inline constexpr uint16_t kStandardBehaviors = 0x2001;

// Sent to plug-ins of every kind, without records, when a run ends: stop whatever is playing.
inline constexpr uint32_t kResetCode = 0x40000000;

using Entry = int (*)(uint32_t code, void* in, void* out);

// A plug-in library exports one function of this name, of type `const Description* ()`.
inline constexpr char kDescribeExport[] = "DescribePlugin";
struct Description {
    Kind kind;
    uint16_t type;
    Entry entry;
};

// The records of the protocol are packed: copy their fields, and never bind a reference to one.
#pragma pack(push, 1)

// The start of every answer. Few callers release, so plug-ins answer from storage that they keep.
struct Answer {
    void (*release)(void* argument) = nullptr;
    void* releaseArgument = nullptr;

    void Release() const {
        if (release) release(releaseArgument);
    }
};

struct NameAnswer : Answer {
    const char* name = nullptr;
};

#pragma pack(pop)

}  // namespace plugin
