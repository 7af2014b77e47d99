/*
 * Holds the events and the commands as two constant tables and looks them up by kind, by name or
 * by id. A caller first takes a category from CategoryOf or FindCategory, and then asks that
 * category for an item. The results point into the tables, so nobody frees them and there is
 * nothing to set up first.
 */
#include "platform/plugins/behaviors/Catalog.h"

#include <algorithm>

#include "platform/plugins/behaviors/ResourceIds.h"

namespace {

constexpr char kObjectLabel[] = "&Name of the object (empty for this one):";

constexpr BehaviorItem kMessageItems[] = {
    {plugin::kMessageSceneStart, "Scene Start", "The scene starts to run"},
    {plugin::kMessageClick, "Click", "The object is clicked"},
};

constexpr BehaviorItem kActionItems[] = {
    {plugin::kActionShowObject, "Show Object", "Makes an object visible", kObjectLabel},
    {plugin::kActionHideObject, "Hide Object", "Makes an object invisible", kObjectLabel},
    {plugin::kActionGoToScene, "Go To Scene", "Leaves this scene for another one", "&Name of the scene:"},
    {plugin::kActionQuit, "Quit", "Ends the application"},
};

constexpr BehaviorCategory kMessages{"Events", "What can happen to an object", IDI_MESSAGES, kMessageItems};
constexpr BehaviorCategory kActions{"Commands", "Shows and hides objects, and moves between scenes", IDI_ACTIONS,
                                    kActionItems};

}  // namespace

const BehaviorItem* BehaviorCategory::FindById(uint32_t id) const {
    // The id asked for is wider than the stored 16 bits and is compared uncut, so 65537 finds
    // nothing rather than item 1.
    const auto found = std::ranges::find(items, id, &BehaviorItem::id);
    return found == items.end() ? nullptr : &*found;
}

const BehaviorItem* BehaviorCategory::FindByName(std::string_view itemName) const {
    const auto found = std::ranges::find_if(items, [&](const BehaviorItem& item) { return item.name == itemName; });
    return found == items.end() ? nullptr : &*found;
}

const BehaviorCategory& CategoryOf(plugin::ItemKind kind) {
    // Each kind other than Message gets the actions.
    return kind == plugin::ItemKind::Message ? kMessages : kActions;
}

const BehaviorCategory* FindCategory(const char* name) {
    for (const BehaviorCategory* category : {&kMessages, &kActions}) {
        // The null test has to come first, since a string_view cannot be made from a null pointer.
        // Letter case counts.
        if (name && std::string_view(name) == category->name) return category;
    }
    return nullptr;
}
