// Kolm7PIM: finds the plug-ins in the folder "plugins" beside the program, at first use, and calls them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/collections/RWCollectable.h"
#include "platform/pluginmanager/BehaviorProtocol.h"
#include "platform/pluginmanager/ContentProtocol.h"
#include "platform/pluginmanager/ObjectProtocol.h"

// Loads the plug-ins now, so that the behaviour editor does not have to wait for them.
void InitBehaviorDT();
// Adds a plug-in that lives in another module, which must stay loaded. False when the type is 0 or taken.
bool RegisterPlugin(plugin::Kind kind, uint16_t type, plugin::Entry entry, const std::string& file);

// Each gives the number of types written.
int GetObjectPluginTypes(uint16_t* types, int capacity);
int GetBehaviorPluginTypes(uint16_t* types, int capacity);
int GetContentPluginTypes(uint16_t* types, int capacity);
// Empty for an unknown type.
const char* GetPluginFileName(uint32_t type);

// MPI_SUCCESS when the plug-in handled the code. Only the low 16 bits of the type count.
int ObjectPluginEntry(uint32_t type, uint32_t code, void* in, void* out);
int BehaviorPluginEntry(uint32_t type, uint32_t code, void* in, void* out);
int ContentPluginEntry(uint32_t type, uint32_t code, void* in, void* out);

// Stops sounds and drops the stage's queued behaviours; the page stays.
void ResetPlugins(HWND stage, bool leavingPage);
// How the engine, which stands above this library, learns of a reset.
void SetResetListener(void (*listener)(HWND stage));

// A behaviour category, message or action. Items are equal when their names are.
class PluginItem : public RWCollectableString {
public:
    PluginItem(const char* name, uint16_t type) : RWCollectableString(name), m_type(type) {}
    const char* Name() const { return data(); }
    uint16_t PluginType() const { return m_type; }

private:
    uint16_t m_type;
};

// Owns its items.
class PluginItemList {
public:
    size_t entries() const { return m_items.size(); }
    const PluginItem& at(size_t position) const { return m_items.at(position); }
    bool contains(const PluginItem& item) const;
    void append(PluginItem item) { m_items.push_back(std::move(item)); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<PluginItem> m_items;
};

// Never null. Hand each list back to DeleteItemList.
PluginItemList* GetBehaviorCategories(uint16_t objectType, plugin::ItemKind kind, KFObject* object);
PluginItemList* GetBehaviorMessages(const char* category, uint16_t objectType, KFObject* object);
PluginItemList* GetBehaviorActions(const char* category, uint16_t objectType, KFObject* object);
void DeleteItemList(PluginItemList* list);
