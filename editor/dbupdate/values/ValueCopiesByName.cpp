// The copies that have to find their properties, or their items, by name.
#include <algorithm>

#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"

namespace {

// A property to be written, and the item that shows it, if any.
struct Target {
    SmartRef<PropertyInfo> property;
    HTREEITEM item;
};
using Targets = std::vector<Target>;

struct Tally {
    bool anyMatched = false;
    bool allCopied = true;
};

HTREEITEM ItemBelow(BaseTree* tree, HTREEITEM parent, const SmartRef<PropertyInfo>& property) {
    return IsItemShown(tree, parent) ? FindPropertyItem(tree->GetTreeCtrl(), parent, property) : nullptr;
}

// The items are read before the first write, which may rebuild them.
Targets TargetsInStep(BaseTree* tree, HTREEITEM parent, const ObjectList& objects) {
    const auto items = IsItemShown(tree, parent) ? ChildItems(tree->GetTreeCtrl(), parent) : std::vector<HTREEITEM>();
    Targets targets;
    for (size_t index = 0; index < objects.size(); ++index) {
        targets.push_back({PropertyBehind(objects[index]), index < items.size() ? items[index] : nullptr});
    }
    return targets;
}

ObjectList InstancePropertiesOf(DataInstance& instance) {
    ObjectList properties;
    for (const auto& property : instance.GetProperties(/*inherited=*/true, kInstanceProperty)) {
        properties.push_back(property);
    }
    return properties;
}

// Each source goes to the first target of its name and type.
Tally CopyMatches(BaseTree* tree, const ObjectList& sources, const Targets& targets) {
    Tally tally;
    for (const ODBBaseClassPtr& object : sources) {
        const auto source = PropertyBehind(object);
        if (!source) continue;
        const auto match = std::ranges::find_if(targets, [&](const Target& target) {
            return target.property && SafeStrCmp(target.property->GetName(), source->GetName()) == 0 &&
                   target.property->GetType() == source->GetType();
        });
        if (match == targets.end()) continue;
        tally.anyMatched = true;
        tally.allCopied &= CopyPropertyValue(tree, match->item, source, match->property);
    }
    return tally;
}

}  // namespace

bool CopyValueToInstanceProperty(BaseTree* tree, HTREEITEM instanceItem, ODBBaseClassPtr source, ODBBaseClassPtr target,
                                 bool callerHoldsBlock) {
    const HTREEITEM item = ItemBelow(tree, instanceItem, PropertyBehind(target));
    return CopyValueBetweenProperties(tree, item, source, target, callerHoldsBlock);
}

bool CopyInstanceValuesToProperties(BaseTree* tree, HTREEITEM item, SmartRef<DataInstance> source,
                                    const ObjectList& targets, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    return update && source &&
           CopyMatches(tree, InstancePropertiesOf(*source), TargetsInStep(tree, item, targets)).allCopied;
}

bool CopyValuesToInstance(BaseTree* tree, HTREEITEM instanceItem, SmartRef<DataInstance> target,
                          const ObjectList& sources, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update || !target) return false;
    Targets targets;
    for (const auto& property : target->GetProperties(/*inherited=*/true, kInstanceProperty)) {
        targets.push_back({property, ItemBelow(tree, instanceItem, property)});
    }
    return CopyMatches(tree, sources, targets).allCopied;
}

bool CopyValuesByName(BaseTree* tree, HTREEITEM item, ODBBaseClassPtr source, ODBBaseClassPtr target,
                      const ObjectList* sources, const ObjectList* targets, bool callerHoldsBlock) {
    const DbUpdateScope update(callerHoldsBlock);
    if (!update || (!sources && !targets)) return false;

    const auto single = PropertyBehind(target);
    const Tally tally =
        CopyMatches(tree, sources ? *sources : ObjectList{source},
                    targets ? TargetsInStep(tree, item, *targets) : Targets{{single, ItemBelow(tree, item, single)}});
    if (tally.anyMatched) return tally.allCopied;
    AppMessageBox(IDS_NO_MATCHED_PROPERTIES);
    return sources && targets;
}
