#include "platform/pluginmanager/PluginManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"

using plugin::Kind;

namespace {

constexpr char kPluginFolder[] = "Plugins";

struct Plugin {
    Kind kind;
    plugin::Entry entry;
    std::string file;
};
using PluginTable = std::map<uint16_t, Plugin>;

void (*resetListener)(HWND stage) = nullptr;

bool Enter(PluginTable& table, const plugin::Description& description, const std::string& file) {
    return description.type != 0 && description.entry &&
           table.try_emplace(description.type, description.kind, description.entry, file).second;
}

// Plug-ins are never unloaded: objects point into their code and tables.
PluginTable LoadPlugins() {
    PluginTable table;
    // Without its own folder a relative one would be searched, which could hold anyone's code.
    const std::string own = win::FolderOf(win::ModulePath(win::ThisModule()));
    if (own.empty()) return table;
    const std::string folder = win::JoinPath(own, kPluginFolder);
    for (const std::string& name : win::ListFiles(folder, "*.dll")) {
        const std::string file = win::JoinPath(folder, name);
        win::UniqueLibrary library(LoadLibraryA(file.c_str()));
        auto* describe = win::FindExport<const plugin::Description*()>(library.Get(), plugin::kDescribeExport);
        const plugin::Description* description = describe ? describe() : nullptr;
        if (description && Enter(table, *description, file)) library.Release();
    }
    return table;
}

PluginTable& Plugins() {
    static PluginTable table = LoadPlugins();
    return table;
}

const Plugin* FindPlugin(uint32_t type) {
    const auto found = Plugins().find(LOWORD(type));
    return found == Plugins().end() ? nullptr : &found->second;
}

int CallPlugin(Kind kind, uint32_t type, uint32_t code, void* in, void* out) {
    const Plugin* plugin = FindPlugin(type);
    if (!plugin || plugin->kind != kind) return MPI_NOT_HANDLED;
    try {
        return plugin->entry(code, in, out);
    } catch (const std::exception&) {
        return MPI_FAILED;
    }
}

int ListTypes(Kind kind, uint16_t* types, int capacity) {
    int count = 0;
    for (const auto& [type, plugin] : Plugins()) {
        if (plugin.kind == kind && count < capacity) types[count++] = type;
    }
    return count;
}

// Calls `visit(type, catalog)` for each behaviour plug-in that offers the object a category of that kind.
void ForEachCatalog(plugin::CatalogRequest request, const auto& visit) {
    for (const auto& [type, plugin] : Plugins()) {
        plugin::CatalogAnswer catalog;
        if (BehaviorPluginEntry(type, plugin::behavior_code::kCategory, &request, &catalog) != MPI_SUCCESS) continue;
        if (catalog.category) visit(type, catalog);
        catalog.Release();
    }
}

PluginItemList* ListItems(const char* category, const plugin::CatalogRequest& request) {
    auto* list = new PluginItemList;
    ForEachCatalog(request, [&](uint16_t type, const plugin::CatalogAnswer& catalog) {
        if (!category || std::string_view(catalog.category) != category) return;
        for (uint32_t i = 0; i < catalog.itemCount; ++i) list->append({catalog.items[i], type});
    });
    return list;
}

}  // namespace

void InitBehaviorDT() {
    Plugins();
}

bool RegisterPlugin(Kind kind, uint16_t type, plugin::Entry entry, const std::string& file) {
    return Enter(Plugins(), {kind, type, entry}, file);
}

int GetObjectPluginTypes(uint16_t* types, int capacity) {
    return ListTypes(Kind::Object, types, capacity);
}

int GetBehaviorPluginTypes(uint16_t* types, int capacity) {
    return ListTypes(Kind::Behavior, types, capacity);
}

int GetContentPluginTypes(uint16_t* types, int capacity) {
    return ListTypes(Kind::Content, types, capacity);
}

const char* GetPluginFileName(uint32_t type) {
    const Plugin* plugin = FindPlugin(type);
    return plugin ? plugin->file.c_str() : "";
}

int ObjectPluginEntry(uint32_t type, uint32_t code, void* in, void* out) {
    return CallPlugin(Kind::Object, type, code, in, out);
}

int BehaviorPluginEntry(uint32_t type, uint32_t code, void* in, void* out) {
    return CallPlugin(Kind::Behavior, type, code, in, out);
}

int ContentPluginEntry(uint32_t type, uint32_t code, void* in, void* out) {
    return CallPlugin(Kind::Content, type, code, in, out);
}

void ResetPlugins(HWND stage, bool /*leavingPage*/) {
    if (resetListener) resetListener(stage);
    for (const auto& [type, plugin] : Plugins()) CallPlugin(plugin.kind, type, plugin::kResetCode, nullptr, nullptr);
}

void SetResetListener(void (*listener)(HWND stage)) {
    resetListener = listener;
}

bool PluginItemList::contains(const PluginItem& item) const {
    return std::ranges::any_of(m_items, [&](const PluginItem& held) { return held.isEqual(&item); });
}

PluginItemList* GetBehaviorCategories(uint16_t objectType, plugin::ItemKind kind, KFObject* object) {
    auto* list = new PluginItemList;
    ForEachCatalog({kind, objectType, object}, [&](uint16_t type, const plugin::CatalogAnswer& catalog) {
        list->append({catalog.category, type});
    });
    return list;
}

PluginItemList* GetBehaviorMessages(const char* category, uint16_t objectType, KFObject* object) {
    return ListItems(category, {plugin::ItemKind::Message, objectType, object});
}

PluginItemList* GetBehaviorActions(const char* category, uint16_t objectType, KFObject* object) {
    return ListItems(category, {plugin::ItemKind::Action, objectType, object});
}

void DeleteItemList(PluginItemList* list) {
    delete list;
}
