// What another process holds of the system's objects and of the database's, read from outside it.
#pragma once

#include <windows.h>

#include <string>

namespace soak {

struct Counts {
    size_t windows = 0;      // top-level and child windows of its threads
    size_t gdiObjects = 0;   // in its GDI handle table
    size_t liveObjects = 0;  // of the database

    bool operator==(const Counts& other) const = default;
};

DWORD ProcessOf(HWND window);
// Of the process of `window`, whose thread counts the live database objects.
Counts CountsOf(HWND window);
std::string Describe(const Counts& counts);

}  // namespace soak
