#include "editor/dbupdate/Operand.h"

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/views/BaseTree.h"

ObjectList Operand::Members() const {
    if (!isFolder) return {object};
    ObjectList members;
    if (IsItemShown(tree, item)) CollectChildObjects(tree->GetTreeCtrl(), item, members);
    // A folder without members holds a line that says so.
    std::erase_if(members, [](const ODBBaseClassPtr& member) { return !member; });
    return members;
}

const char* Operand::ClassName() const {
    const auto member = object.As<PropInfo>();
    return member && !isFolder ? member->GetClassName() : NameOf(object);
}
