// The installed plug-ins, as the Plugins palette and the reports list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pluginmanager/Plugin.h"

namespace shell {

struct InstalledPlugin {
    std::uint16_t type;
    std::string name;
};

struct PluginFamily {
    const char* kind;  // "Object", "Behavior" or "Content".
    std::vector<InstalledPlugin> plugins;
};

PluginFamily InstalledPlugins(plugin::Kind kind);
// The object, the behaviour and the content plug-ins.
std::vector<PluginFamily> InstalledPlugins();

// The version of the plug-in's file.
std::string PluginVersion(std::uint16_t type);

}  // namespace shell
