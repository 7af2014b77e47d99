// The base of the drop targets of the trees and lists.
#pragma once

#include "editor/foundation/drop/DropKind.h"
#include "platform/classlib/ole/OleDropTarget.h"

class CCmdUI;

class CBaseDropTarget : public COleDropTarget {
public:
    // Sets the state of an item of the drop menu.
    void OnUpdateDropCommand(CCmdUI* ui);
    // An item of a menu was highlighted. Only those of the drop menu count.
    void SetDropCommand(UINT command);
};
