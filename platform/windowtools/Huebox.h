// The colour picker for colour properties.
#pragma once

#include <windows.h>

struct ColorEditRecord {
    HWND owner = nullptr;
    HPALETTE palette = nullptr;    // Its first entries are offered as custom colours; may be null.
    COLORREF color = CLR_INVALID;  // In: the present colour, or -1 for none. Out: the chosen one.
};

// Non-zero when a colour was chosen; otherwise the record is unchanged.
int ColorPropertyEdit(ColorEditRecord* record);
