// The drop source whose cursor shows what is dragged.
#pragma once

#include "platform/classlib/ole/OleDropSource.h"

class CImageDropSource : public COleDropSource {
public:
    // The cursor shows the bitmap if one is given, and otherwise that cell of the strip.
    CImageDropSource(HINSTANCE module, UINT stripId, int image, HBITMAP bitmap, bool rightButton);
};
