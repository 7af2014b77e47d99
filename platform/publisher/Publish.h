// squash32: writes a page, with all that it needs, into a folder from which it plays on its own.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win/Paths.h"

// Publishes the saved page as folder\name.SDQ; an empty folder means the page's own. Shows its own errors.
extern "C" BOOL Publish(HWND owner, const char* pagePath, const char* folder);

// Where Publish writes a page: into the folder, or beside the page when the folder is empty.
inline std::string PublishedPagePath(const std::string& page, const std::string& folder) {
    const std::string fullPage = win::FullPath(page);
    return win::JoinPath(folder.empty() ? win::FolderOf(fullPage) : win::FullPath(folder),
                         win::BaseNameOf(fullPage) + ".SDQ");
}
