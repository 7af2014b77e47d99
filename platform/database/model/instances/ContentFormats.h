// Multimedia content on its way between files, memory blocks and the database, where a DIB is kept as a .BMP file.
// All of these throw ErrorInfo.
#pragma once

#include <windows.h>

#include "platform/database/storage/Records.h"

namespace odb {

inline constexpr char kBitmapExtension[] = ".bmp";

Content ContentOfFile(const char* path);

// The first `size` bytes of a block that holds at least so many.
Bytes BytesOf(HGLOBAL block, std::size_t size);
// A new block for the caller.
HGLOBAL BlockOf(const Bytes& bytes);

Bytes BitmapFileOf(const Bytes& packedDib);
// Content that is no .BMP file comes back as it is.
Bytes PackedDibOf(Bytes content);

}  // namespace odb
