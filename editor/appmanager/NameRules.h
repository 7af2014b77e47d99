// The rules for the names of applications and scenes, which are also the names of their files in the cache.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

bool HasForbiddenCharacters(std::string_view name);
// The string that tells the author what is wrong with a new name, or 0. Whether it is taken is not checked here.
UINT FindNameFault(std::string_view name, std::string_view cacheFolder);

// A stored name can be anything, since inspectors and imports check nothing. False for one that would lead out of its
// folder or stand for several files.
bool IsUsableAsFileName(std::string_view name);
// The file of that owner in the cache. Empty for a name that is not usable, and without a cache.
std::string CacheFileOf(const char* ownerName, const char* extension);
