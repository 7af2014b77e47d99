// The context menus of a Class Browser's panes.
#pragma once

#include "platform/classlib/windows/Wnd.h"

// Shows the first popup of a menu resource. The frame owns it, and routes its states and commands to the active view.
// A point of (-1, -1), as the keyboard gives, stands for the pane's corner.
void TrackPaneMenu(const CWnd& pane, UINT menuId, CPoint screenPoint, UINT defaultItem = 0);
