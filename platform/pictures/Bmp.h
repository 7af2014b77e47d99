// Bitmaps read by their own headers: the colour table, the colour masks or the runs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace pictures {

// True when a DIB of this size and compression is within the pixel limit. A negative height is a picture whose top row
// comes first, which runs cannot describe.
bool HasSoundSize(LONG width, LONG height, DWORD compression);

// True when the run-length pixels of a DIB with this header stay inside its picture, save what a run gives past the end
// of its row, which is dropped, and last until its end: until the end-of-bitmap code, or the end of its last row.
bool RunsAreWhole(const BITMAPINFOHEADER& header, std::span<const uint8_t> runs);

}  // namespace pictures
