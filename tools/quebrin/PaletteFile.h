// Turns a bitmap's colour table into a palette file: 2, 16 or 256 entries of red, green and blue, and nothing else.
// Both steps show their own errors.
#pragma once

#include <optional>
#include <string>

#include "platform/win/Bytes.h"

// What lies between the file's header and its pixels: the information header and the colour table.
std::optional<win::Bytes> ReadBitmapHead(const std::string& name);

// Writes the palette beside the bitmap of that name.
void WritePaletteFile(const std::string& name, win::ByteView head);
