// Decodes BMP, JPEG, GIF, TIFF, Targa and PICT pictures.
#pragma once

#include <windows.h>

#include "platform/pictures/WinBmp.h"

class CAnyPicDecoder {
public:
    // Finds the format from the data, which may be followed by other bytes, and decodes the first
    // picture in it to 24 bits per pixel. Transparent areas come out white. On damaged or unknown
    // data the result is FALSE and the bitmap is left as it was.
    static BOOL MakeBmp(const void* data, size_t size, CWinBmp* bitmap);
};
