// squash32: writes a page, with all that it needs, into a folder from which it plays on its own.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"

// Publishes the saved page as folder\name.SDQ; an empty folder means the page's own. Shows its own errors.
extern "C" BOOL Publish(HWND owner, const char* pagePath, const char* folder);

// Where Publish writes a page: under the page's own name, into the folder, or beside the page when the folder is empty.
// Nothing where no narrow path reaches a file of that name, and `refusal` then says why.
inline std::optional<std::string> PublishedPagePath(const std::string& page, const std::string& folder,
                                                    std::string& refusal) {
    const std::wstring wideFolder =
        win::ToWide(folder.empty() ? std::string() : win::JoinPath(win::FullPath(folder), ""));
    return win::NameAfter(
        page,
        [&](const std::wstring& own) {
            const std::wstring published = win::WithExtension(own, L".SDQ");
            return wideFolder.empty() ? published : wideFolder + published.substr(published.find_last_of(L'\\') + 1);
        },
        refusal);
}
