#include "editor/classbrowser/panes/PaneMenu.h"

#include "platform/classlib/windows/FrameWnd.h"

void TrackPaneMenu(const CWnd& pane, UINT menuId, CPoint screenPoint, UINT defaultItem) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    if (!popup) return;
    if (defaultItem) popup->SetDefaultItem(defaultItem);
    if (screenPoint == CPoint(-1, -1)) screenPoint = pane.GetWindowRect().TopLeft();
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, pane.GetParentFrame());
}
