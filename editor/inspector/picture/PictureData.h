// From the bytes of a picture of any format, which may be damaged, to a DIB that is safe to use.
#pragma once

#include "platform/win/Bytes.h"
#include "platform/win/Handles.h"

enum class PictureFormat { Unknown = 0, Bmp = 1, Pict = 2, Targa = 3, Tiff = 4, Jpeg = 5, Gif = 6 };

PictureFormat DetectPictureFormat(win::ByteView data);

// A new block with the picture as a packed DIB whose bottom row comes first. Data of unknown format is taken to be a
// packed DIB already. None when the data is damaged or cut short.
win::UniqueGlobal DibFromPictureData(win::ByteView data);
