// Stands in for the editor library, and notes what the player core asks of it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct EditorRecord {
    std::vector<std::string> calls;
    HWND applicationManager = nullptr;
    // What the storage dialog answers.
    int storage = 0;
    int preCache = 0;
};

extern "C" EditorRecord* GetEditorRecord();
