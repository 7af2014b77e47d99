// Inside the class library: what a TOOLBAR resource and its bitmap hold.
#pragma once

#include <optional>
#include <vector>

#include "platform/classlib/controls/ImageList.h"
#include "platform/classlib/core/Geometry.h"

namespace classlib {

struct ToolBarResource {
    CSize imageSize;
    std::vector<UINT> commands;  // ID_SEPARATOR for a gap.
};

std::optional<ToolBarResource> LoadToolBarResource(UINT id);

// Fills both lists from the bitmap of that id; the second gets pale grey copies for disabled buttons.
bool LoadToolBarImages(UINT id, CSize imageSize, CImageList& normal, CImageList& disabled);

}  // namespace classlib
