// Chooses a palette for a picture that has no colour table.
#pragma once

#include <windows.h>

#include "platform/classlib/gdi/GdiObjects.h"

// For a DIB of 16, 24 or 32 bits per pixel. Colours are told apart by the top `colourBits` bits, at most 8, of each
// component, and neighbours are merged until no more than `maxColours` are left.
bool BuildOctreePalette(const BITMAPINFO& dib, size_t maxColours, int colourBits, CPalette& palette);
