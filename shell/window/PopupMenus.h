// Completes the popup menus as they open.
#pragma once

#include <windows.h>

namespace shell {

// Answers WM_INITMENUPOPUP. A popup is known by the text of its first item, so that those which plug-ins build
// are served too.
void PreparePopupMenu(HMENU popup);

}  // namespace shell
