// The bitmaps and pixel maps inside a PICT picture.
#pragma once

#include "platform/pictures/PictReader.h"

namespace pictures {

// What stands between a raster's description and its rows, and whether those may be packed.
struct PictRasterLayout {
    bool direct = false;
    bool placed = true;
    bool masked = false;
    bool packed = true;
};

// Throws DamagedPict.
void ReadPictRaster(PictReader& reader, const PictRasterLayout& layout, CWinBmp& bitmap);

}  // namespace pictures
