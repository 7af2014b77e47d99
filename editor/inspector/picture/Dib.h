// Packed device-independent bitmaps: a header, the colour table and the pixels in one block.
#pragma once

#include <windows.h>

#include "platform/classlib/gdi/GdiObjects.h"
#include "platform/win/Bytes.h"
#include "platform/win/Handles.h"

// Up to this depth the pixels are indices into the colour table.
constexpr int kMostTableBits = 8;

// All of these trust the DIB, so outside data has to pass DibFromPictureData first. The header may be of either kind.
int DibWidth(const BITMAPINFO& dib);
int DibHeight(const BITMAPINFO& dib);
int DibBitCount(const BITMAPINFO& dib);
DWORD DibCompression(const BITMAPINFO& dib);
size_t DibRowSize(const BITMAPINFO& dib);
size_t DibNumColors(const BITMAPINFO& dib);
// The colour table's start and size, in bytes.
size_t DibColourOffset(const BITMAPINFO& dib);
size_t PaletteSize(const BITMAPINFO& dib);
const BYTE* FindDibBits(const BITMAPINFO& dib);

// From the colour table; false when there is none.
bool CreateDIBPalette(const BITMAPINFO& dib, CPalette& palette);
bool CreatePaletteOf(std::span<const PALETTEENTRY> colours, CPalette& palette);

// The palette may be null in both.
win::UniqueBitmap DibToDdb(const BITMAPINFO& dib, HPALETTE palette);
void PaintDIB(HDC dc, const RECT& destination, const BITMAPINFO& dib, const RECT& source, HPALETTE palette);
