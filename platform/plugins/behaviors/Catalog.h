// The standard messages and actions, with the texts that the behaviour editor shows for them.
#pragma once

#include <span>
#include <string_view>

#include "platform/pluginmanager/BehaviorProtocol.h"

struct BehaviorItem {
    uint16_t id;
    const char* name;
    const char* description;
    const char* parameterLabel = nullptr;  // null when it takes none
};

struct BehaviorCategory {
    const char* name;
    const char* description;
    uint16_t iconId;
    std::span<const BehaviorItem> items;

    // Each gives null when there is no such item.
    const BehaviorItem* FindById(uint32_t id) const;
    const BehaviorItem* FindByName(std::string_view itemName) const;
};

const BehaviorCategory& CategoryOf(plugin::ItemKind kind);
const BehaviorCategory* FindCategory(const char* name);
