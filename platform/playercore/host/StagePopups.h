// The submenus that the player core adds to the popups of stage objects. The stage has no menu bar, so most commands
// of the shell are reached through these.
#pragma once

#include <windows.h>

#include <cstdint>

class KFObject;

namespace core {

// `selected` is null unless exactly one object is selected. Gives the number of items added.
uint16_t AppendStageSubmenus(HMENU popup, const KFObject* selected);

}  // namespace core
