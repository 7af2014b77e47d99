// Wraps ordinary files in OLE compound files.
#pragma once

#include <windows.h>

// Writes a compound file whose one stream, "Contents", holds the bytes of the source file.
// A failure leaves whatever was at the target path.
BOOL VROLEConvertObjFileToStorage(const char* sourcePath, const char* targetPath);
