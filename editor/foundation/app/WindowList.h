// The list of windows to reopen, as the registry holds it under the product's "General" key.
#pragma once

#include <string>
#include <vector>

#include "editor/foundation/frames/EditorFrame.h"

struct ListedWindow {
    std::string connection;
    std::string family;
    std::string className;  // empty for a Class Browser
    std::string oid;        // empty when an inspector is to show the class itself
    FramePlacement placement;
};

// In the order of their numbers. Entries that lack a connection, family or class name are left out, and so are those
// whose class or object has a name that the code page cannot hold.
std::vector<ListedWindow> ReadWindowList();

// Removes the list's values, and the key too when nothing else is in it.
void DeleteWindowList();
