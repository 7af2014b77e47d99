#include "editor/appmanager/NameRules.h"

#include "editor/appmanager/AppManagerIds.h"
#include "editor/foundation/Texts.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Paths.h"

namespace {

constexpr size_t kLongestNameWithCacheFolder = 127;

}  // namespace

bool HasForbiddenCharacters(std::string_view name) {
    return name.find_first_of(LoadText(IDS_FORBIDDEN_NAME_CHARACTERS).Str()) != std::string_view::npos;
}

UINT FindNameFault(std::string_view name, std::string_view cacheFolder) {
    if (name.empty()) return IDS_NAME_MISSING;
    if (HasForbiddenCharacters(name)) return IDS_NAME_HAS_FORBIDDEN_CHARACTERS;
    if (name.size() > win::kLongestOwnerName) return IDS_NAME_TOO_LONG;
    if (cacheFolder.size() + name.size() > kLongestNameWithCacheFolder) return IDS_NAME_TOO_LONG_FOR_CACHE;
    return 0;
}

bool IsUsableAsFileName(std::string_view name) {
    return !name.empty() && name != ".." && name.find_first_of("\\/:*?") == std::string_view::npos;
}

std::string CacheFileOf(const char* ownerName, const char* extension) {
    return IsUsableAsFileName(ownerName) ? GetQuildoc()->GetCacheFilePath(ownerName, extension) : std::string();
}
