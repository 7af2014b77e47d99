// The drop target of the class pane, the superclass list and the methods list.
#pragma once

#include "editor/dbupdate/drag/TreeDropTarget.h"

class CClsTreeDropTarget : public CTreeDropTarget {
protected:
    ODBBaseClassPtr GetObjectOfEmptySpace(BaseTree& tree, bool silent) override;
    Target ChooseTarget(BaseTree& tree, const ODBBaseClassPtr& object) override;
};
