// The cache files through which the engine shows the images of the database.
#pragma once

#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include "platform/database/hliptrs.h"
#include "platform/playercore/binding/Binding.h"
#include "platform/win/Handles.h"

namespace core {

// Gives the path of a .bmp file with the image; empty when it cannot be decoded or written.
std::string WriteBoundPicture(const SmartRef<DataInstance>& image, StorageOption storage);

// While one lives, an image that was written once is not decoded and written again, whatever the storage option
// says: one drop checks the value and then shows it, and may show it more than once.
class OneWritePerPicture : win::Pinned {
public:
    OneWritePerPicture();
    ~OneWritePerPicture();

private:
    std::set<std::string> m_written;
    bool m_outermost;
};

bool IsBoundPictureFile(const std::string& path);
// Of a file that WriteBoundPicture has made.
std::optional<SIZE> BoundPictureSize(const std::string& path);

}  // namespace core
