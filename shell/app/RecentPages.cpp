#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Preferences.h"

namespace shell {

int GetRecentPageCount() {
    return static_cast<int>(App().m_recentPages.entries());
}

std::string GetRecentPage(int index) {
    const auto* page = static_cast<const RWCollectableString*>(App().m_recentPages.at(index));
    return page ? page->str() : std::string();
}

void AddRecentPage(const std::string& path) {
    RWOrdered& pages = App().m_recentPages;
    RemoveRecentPage(path);
    pages.append(new RWCollectableString(path));
    if (GetRecentPageCount() > kMaxRecentPages) delete pages.removeAt(0);
}

void RemoveRecentPage(const std::string& path) {
    for (int index = 0; index < GetRecentPageCount(); ++index) {
        if (!win::EqualsNoCase(GetRecentPage(index), path)) continue;
        delete App().m_recentPages.removeAt(index);
        return;
    }
}

}  // namespace shell
