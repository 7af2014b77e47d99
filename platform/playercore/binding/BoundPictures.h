// The cache files through which the engine shows the images of the database.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/database/hliptrs.h"
#include "platform/playercore/binding/Binding.h"

namespace core {

// Gives the path of a .bmp file with the image; empty when it cannot be decoded or written.
std::string WriteBoundPicture(const SmartRef<DataInstance>& image, StorageOption storage);
bool IsBoundPictureFile(const std::string& path);
// Of a file that WriteBoundPicture has made.
std::optional<SIZE> BoundPictureSize(const std::string& path);

}  // namespace core
