// The default display properties of classes: those that appear with an anchor, and the widget and cache settings that
// go with a property. They belong to the active project; without one there are none and nothing is set.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/playercore/Widgets.h"
#include "platform/playercore/binding/Binding.h"

struct CDefaultProperty {
    std::string name;
    std::string familyName;
    std::string className;
    DbType type = DbType::None;
    MemberCode memberCode = MemberCode::None;
    bool shown = false;
    WidgetRecord widget;         // its type is 0 when no widget is associated
    std::string multimediaType;  // "major/minor" or empty
    StorageOption storage = kStorageUnset;
    bool preCache = false;

    // Only a record that the editor makes for a drop has these; they are not kept.
    std::string connectionName;
    SmartRef<PropertyInfo> property;

    // A StorageOption for kStorageSelector; 0 or 1 for kPreCacheSelector.
    int GetCacheType(int selector) const { return selector == kPreCacheSelector ? int{preCache} : int{storage}; }
};

using DefaultPropertyList = std::vector<CDefaultProperty>;

// Any thread. The shown entries come first, in their order; null when the class has none at all. The list never
// changes, and lives until the project ends.
const DefaultPropertyList* GetDefaultProperties(const char* familyName, const char* className);

// These become the shown entries, in this order. Each keeps its widget and cache settings.
void SetDefaultProperties(const std::vector<SmartRef<PropertyInfo>>& properties, const char* className);

// Both add a missing entry, not shown. `setting` is a StorageOption, plus kPreCacheSelector for pre-caching.
void SetDefaultPropertyForCache(SmartRef<PropertyInfo> property, const char* className, int setting);
void SetDefaultPropertyForWidget(SmartRef<PropertyInfo> property, const char* className, const WidgetRecord& widget,
                                 const char* multimediaType);
// Whether that is the widget associated with the property.
bool IsWidgetInList(SmartRef<PropertyInfo> property, const char* className, int16_t widgetType);

namespace core {

// A project's default display properties. Any thread.
class DefaultPropertyTable {
public:
    const DefaultPropertyList* Find(const std::string& familyName, const std::string& className) const;
    // Replaces the class's list with a copy that `edit` has changed.
    void Edit(const std::string& familyName, const std::string& className,
              const std::function<void(DefaultPropertyList&)>& edit);
    DefaultPropertyList AllEntries() const;

    // An empty list of properties names no family, so the one that was last asked about stands in.
    void NoteFamilyAskedFor(const std::string& familyName, const std::string& className);
    std::string FamilyLastAskedFor(const std::string& className) const;

    bool IsChanged() const;
    void ClearChanged();

private:
    mutable std::mutex m_lock;
    std::deque<DefaultPropertyList> m_everyListMade;
    std::map<std::pair<std::string, std::string>, const DefaultPropertyList*> m_listOfClass;
    std::map<std::string, std::string> m_familyAskedFor;
    bool m_changed = false;
};

// Ignores case; null when the list is null or has no such entry.
const CDefaultProperty* FindDefaultProperty(const DefaultPropertyList* list, const std::string& name);

}  // namespace core
