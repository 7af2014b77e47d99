// Copies of bitmaps, palettes and global memory, and painting with a transparent colour.
// The caller owns what these return. Each gives none for none and on failure.
#pragma once

#include <windows.h>

#include "platform/win/Handles.h"

win::UniquePalette CopyPalette(HPALETTE palette);
win::UniqueBitmap CopyBitmapRect(HBITMAP bitmap, const RECT& area);
win::UniqueGlobal CopyGlobalMemory(HGLOBAL block);
// One 16 x 16 cell of an image strip.
win::UniqueBitmap LoadBitmapCell(HINSTANCE module, UINT bitmapId, int cell);

// Paints the part of `bitmap` that starts at sourceX, with the button face colour in place of `transparent`.
void DrawTransparentBitmap(HDC target, int x, int y, HBITMAP bitmap, int sourceX, int width, int height,
                           COLORREF transparent);
