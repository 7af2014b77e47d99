// The font of the palettes' grids and lists.
#pragma once

#include "platform/win/Handles.h"

namespace shell {

// The emphasised form is bold and italic.
win::UniqueFont CreatePaletteFont(bool emphasised);

}  // namespace shell
