// What the shell asks of behaviour plug-ins. An answer of none means that the plug-in gave none.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pluginmanager/PluginManager.h"

namespace shell {

struct CategoryText {
    HINSTANCE instance;
    WORD iconId;
    std::string description;
};

struct ItemText {
    std::string text;
    std::uint16_t id;
    std::string description;
};

struct PluginHelp {
    std::string file;
    DWORD context = 0;
};

// The categories, and the messages or actions of one, that all of the objects offer, in the first one's order.
std::vector<PluginItem> CommonCategories(plugin::ItemKind kind, const std::vector<KFObject*>& objects);
std::vector<PluginItem> CommonItems(plugin::ItemKind kind, const PluginItem& category,
                                    const std::vector<KFObject*>& objects);

// Whether the plug-in of that type offers the object a message or action of that name.
bool OffersItem(KFObject* object, plugin::ItemKind kind, std::uint16_t type, const std::string& name);

std::optional<CategoryText> AskCategoryText(std::uint16_t type, const char* category);
std::optional<ItemText> AskItemText(std::uint16_t type, plugin::ItemTextRequest request);
std::optional<PluginHelp> AskCategoryHelp(std::uint16_t type, const char* category);
std::optional<PluginHelp> AskItemHelp(std::uint16_t type, plugin::ItemKind kind, const char* name);

// The name of a message or action. Empty for the id 0 and for one that its plug-in does not know.
std::string ItemName(plugin::ItemKind kind, std::uint16_t type, std::uint16_t id, KFObject* object);

// Tells an action plug-in that the object's behaviours are being loaded or applied; true when it accepts that.
bool SendActionNotice(std::uint16_t type, plugin::NoticeKind kind, std::uint32_t objectId);

// Lets the plug-in of the behaviour's action give it a new id, or drop its parameters as well.
void CheckAction(KFBehavior& behavior, plugin::NoticeKind kind, std::uint32_t objectId);

}  // namespace shell
