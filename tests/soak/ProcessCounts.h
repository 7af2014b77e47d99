// What another process holds of the system's objects, read from outside it.
#pragma once

#include <windows.h>

#include <string>

namespace soak {

struct Counts {
    size_t windows = 0;     // top-level and child windows of its threads
    size_t gdiObjects = 0;  // in its GDI handle table
    size_t privateKilobytes = 0;

    bool operator==(const Counts& other) const { return windows == other.windows && gdiObjects == other.gdiObjects; }
};

DWORD ProcessOf(HWND window);
Counts CountsOf(DWORD processId);
std::string Describe(const Counts& counts);

}  // namespace soak
