// The bitmaps, sounds and cursor that the author gives to an object on the stage.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/playercore/Scene.h"

namespace core {

struct ContentChoice {
    ContentKind kind;
    const char* file;  // null or empty unsets the content
};

// Where the file is now; empty when the content is not set, and nothing when the object can have none of that kind.
std::optional<std::string> GetObjectContent(DWORD id, ContentKind kind);
// Changes nothing when the object lacks one of the kinds, or a file is missing.
bool SetObjectContent(DWORD id, std::initializer_list<ContentChoice> choices);

// Whether the file was given to an object since the program started.
bool WasChosenByAuthor(const std::string& file);

}  // namespace core
