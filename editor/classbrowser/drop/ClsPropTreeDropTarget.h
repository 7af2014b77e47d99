// The drop target of a class property tree, where a property is a definition and never a value.
#pragma once

#include "editor/dbupdate/drag/TreeDropTarget.h"

class CClsPropTreeDropTarget : public CTreeDropTarget {
protected:
    ODBBaseClassPtr GetObjectOfEmptySpace(BaseTree& tree, bool silent) override;
    Target ChooseTarget(BaseTree& tree, const ODBBaseClassPtr& object) override;
};
