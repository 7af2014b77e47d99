// squash32: writes a page, with all that it needs, into a folder from which it plays on its own.
#pragma once

#include <windows.h>

// Publishes the saved page as folder\name.SDQ; an empty folder means the page's own. Shows its own errors.
extern "C" BOOL Publish(HWND owner, const char* pagePath, const char* folder);
