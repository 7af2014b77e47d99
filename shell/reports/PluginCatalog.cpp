/*
 * Builds lists of the installed plug-ins with their names. The kKinds table gives each kind its
 * listing call, entry point and name code, so one function serves every kind, and the overload
 * without arguments runs it over the table in order.
 */
#include "shell/reports/PluginCatalog.h"

#include <algorithm>

#include "platform/pluginmanager/PluginManager.h"
#include "shell/app/DTApp.h"
#include "shell/app/FileNames.h"

namespace shell {
namespace {

struct KindCalls {
    plugin::Kind kind;
    const char* name;
    const char* unnamed;
    int (*listTypes)(std::uint16_t* types, int capacity);
    int (*entry)(std::uint32_t type, std::uint32_t code, void* in, void* out);
    std::uint32_t nameCode;
};

const KindCalls kKinds[] = {
    {plugin::Kind::Object, "Object", "Unnamed Object Plugin", GetObjectPluginTypes, ObjectPluginEntry,
     plugin::object_code::kName},
    {plugin::Kind::Behavior, "Behavior", "Unnamed Behavior Plugin", GetBehaviorPluginTypes, BehaviorPluginEntry,
     plugin::behavior_code::kName},
    {plugin::Kind::Content, "Content", "Unnamed Content Plugin", GetContentPluginTypes, ContentPluginEntry,
     plugin::content_code::kName},
};

}  // namespace

PluginFamily InstalledPlugins(plugin::Kind kind) {
    // The search result is used unchecked, so every kind passed in needs a row in kKinds.
    const KindCalls& calls = *std::ranges::find(kKinds, kind, &KindCalls::kind);
    std::vector<std::uint16_t> types(kMaxPluginTypes);
    // The vector starts at full capacity for the call to fill and is then cut to the count
    // returned.
    types.resize(calls.listTypes(types.data(), kMaxPluginTypes));

    PluginFamily family{calls.name, {}};
    for (const std::uint16_t type : types) {
        plugin::NameAnswer answer;
        // The fallback name applies both when the call fails and when it succeeds without setting
        // a name.
        const bool named = calls.entry(type, calls.nameCode, nullptr, &answer) == MPI_SUCCESS && answer.name;
        family.plugins.push_back({type, named ? answer.name : calls.unnamed});
    }
    return family;
}

std::vector<PluginFamily> InstalledPlugins() {
    std::vector<PluginFamily> families;
    for (const KindCalls& calls : kKinds) families.push_back(InstalledPlugins(calls.kind));
    return families;
}

std::string PluginVersion(std::uint16_t type) {
    return GetFileVersionString(GetPluginFileName(type));
}

}  // namespace shell
