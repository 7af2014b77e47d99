// Multimedia types and their file extensions. Extensions pass without the dot, in any case.
#pragma once

#include <string>

#include "platform/database/DbTypes.h"

// Whether a file with that extension can be the content of that type.
bool MMExtFileType(MMType type, const char* extension);
bool MMExtIsOLEFromMMType(MMType type);

// "IMAGE", "VIDEO", "TEXT", "AUDIO" or "APPLICATION"; empty for MMType::None.
const char* MMExtGetMajorType(MMType type);

// These three give null when there is no answer.
const char* MMExtGetExtFromMMType(MMType type);
// A class of the media family.
const char* MMExtGetClassNameFromExt(const char* extension);
const char* MMExtGetMinorType(const char* majorType, const char* extension);

// Where GetMMContentToCacheFile writes; the temporary folder until it is set.
void HLI_SetCacheFolder(const std::string& folder);
std::string HLI_GetCacheFolder();
