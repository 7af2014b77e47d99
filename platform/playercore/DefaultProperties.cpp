/*
 * Keeps an ordered list of default properties for each pair of family and class, in a table that
 * belongs to the active project. A change copies the present list, edits the copy and puts it in
 * the old one's place, so a list that a reader already holds stays as it was. The setters are
 * given no family: they take it from the property, or else from the latest GetDefaultProperties
 * call for that class. Entries that are no longer shown stay in the list behind the shown ones and
 * keep their settings.
 */
#include "platform/playercore/DefaultProperties.h"

#include <algorithm>

#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Text.h"

namespace {

// A template, so that a const list gives a const iterator and an editable list one that can be
// written through.
template <typename List>
auto FindEntry(List& list, const std::string& name) {
    return std::ranges::find_if(list,
                                [&](const CDefaultProperty& entry) { return win::EqualsNoCase(entry.name, name); });
}

// A property that is inherited from another family cannot tell the family of the class.
std::string FamilyOf(const SmartRef<PropertyInfo>& property, const char* className, CProject& project) {
    const SmartRef<ObjectDatabase> database = property ? property->GetObjectDatabase() : nullptr;
    // The property's family counts only if the database finds the class in it. For a class Car of
    // family Shop with a property inherited from family Base, looking for Car in Base fails, and
    // the family last asked about is used.
    if (database && database->GetClassData(property->GetFamilyName(), className)) return property->GetFamilyName();
    return project.DefaultProperties().FamilyLastAskedFor(className);
}

CDefaultProperty NewEntry(PropertyInfo& property, const std::string& familyName, const char* className) {
    CDefaultProperty entry;
    entry.name = property.GetName();
    entry.familyName = familyName;
    entry.className = className;
    entry.type = property.GetType();
    entry.memberCode = property.propType();
    return entry;
}

// Runs `change` on the class's entry for this property, inside one Edit of the table. Without a
// project or a property it does nothing.
template <typename Change>
void EditEntry(const SmartRef<PropertyInfo>& property, const char* className, Change change) {
    CProject* project = GetQuildoc()->GetActiveProject();
    if (!project || !property) return;
    const std::string family = FamilyOf(property, className, *project);
    const CDefaultProperty fresh = NewEntry(*property, family, className);
    project->DefaultProperties().Edit(family, className, [&](DefaultPropertyList& list) {
        const auto found = FindEntry(list, fresh.name);
        // Both branches give a reference into the list, so `change` alters the entry in place,
        // whether it was found or just added as a hidden one.
        change(found != list.end() ? *found : list.emplace_back(fresh));
    });
}

// Rebuilds the list with the wanted entries in front. With A, B, C present and C, A, c wanted, the
// second c is dropped as a duplicate, C and A move to the front, and B stays behind them, hidden:
// C, A, B.
void ShowOnly(const DefaultPropertyList& wanted, DefaultPropertyList& list) {
    DefaultPropertyList shown;
    for (const CDefaultProperty& fresh : wanted) {
        if (FindEntry(shown, fresh.name) != shown.end()) continue;
        const auto known = FindEntry(list, fresh.name);
        // A known entry is copied whole to keep its widget and cache settings; only the spelling
        // of its name follows the new one.
        shown.push_back(known != list.end() ? *known : fresh);
        shown.back().name = fresh.name;
        shown.back().shown = true;
        // Erased only after it was copied, since that ends the iterator. Otherwise the entry would
        // be in the list twice.
        if (known != list.end()) list.erase(known);
    }
    for (CDefaultProperty& entry : list) entry.shown = false;
    list.insert(list.begin(), shown.begin(), shown.end());
}

}  // namespace

const DefaultPropertyList* GetDefaultProperties(const char* familyName, const char* className) {
    // Shares ownership, so the project cannot end during the lookup when another thread exchanges
    // it.
    const std::shared_ptr<CProject> project = GetQuildoc()->ShareProject();
    if (!project || !familyName || !className) return nullptr;
    // Noted even when the class has no list yet, because a later SetDefaultProperties with no
    // properties has no other source for the family.
    project->DefaultProperties().NoteFamilyAskedFor(familyName, className);
    return project->DefaultProperties().Find(familyName, className);
}

void SetDefaultProperties(const std::vector<SmartRef<PropertyInfo>>& properties, const char* className) {
    CProject* project = GetQuildoc()->GetActiveProject();
    if (!project) return;
    // The first property decides the family for all the entries.
    const std::string family = FamilyOf(properties.empty() ? nullptr : properties.front(), className, *project);
    DefaultPropertyList wanted;
    for (const SmartRef<PropertyInfo>& property : properties) {
        if (property) wanted.push_back(NewEntry(*property, family, className));
    }
    project->DefaultProperties().Edit(family, className, [&](DefaultPropertyList& list) { ShowOnly(wanted, list); });
}

void SetDefaultPropertyForCache(SmartRef<PropertyInfo> property, const char* className, int setting) {
    // The selector bit is split off before the range check. kStorageEachTime with
    // kPreCacheSelector added gives that storage option and preCache true; a remainder outside the
    // options changes nothing.
    const int storage = setting & ~kPreCacheSelector;
    if (storage < kStorageUnset || storage > kStorageEachTime) return;
    EditEntry(property, className, [&](CDefaultProperty& entry) {
        entry.storage = static_cast<StorageOption>(storage);
        entry.preCache = (setting & kPreCacheSelector) != 0;
    });
}

void SetDefaultPropertyForWidget(SmartRef<PropertyInfo> property, const char* className, const WidgetRecord& widget,
                                 const char* multimediaType) {
    EditEntry(property, className, [&](CDefaultProperty& entry) {
        entry.widget = widget;
        entry.multimediaType = multimediaType ? multimediaType : "";
    });
}

bool IsWidgetInList(SmartRef<PropertyInfo> property, const char* className, int16_t widgetType) {
    CProject* project = GetQuildoc()->GetActiveProject();
    // Type 0 stands for no widget, so it must not match an entry that has none.
    if (!project || !property || widgetType == 0) return false;
    const DefaultPropertyList* list =
        project->DefaultProperties().Find(FamilyOf(property, className, *project), className);
    const CDefaultProperty* entry = core::FindDefaultProperty(list, property->GetName());
    return entry && entry->widget.widgetType == widgetType;
}

namespace core {

const DefaultPropertyList* DefaultPropertyTable::Find(const std::string& familyName,
                                                      const std::string& className) const {
    const std::scoped_lock lock(m_lock);
    const auto found = m_listOfClass.find({familyName, className});
    return found != m_listOfClass.end() ? found->second : nullptr;
}

void DefaultPropertyTable::Edit(const std::string& familyName, const std::string& className,
                                const std::function<void(DefaultPropertyList&)>& edit) {
    // Find takes m_lock itself and a std::mutex must not be locked twice by one thread, so the
    // lock below comes only after it. `edit` also runs unlocked and may use the table.
    const DefaultPropertyList* present = Find(familyName, className);
    DefaultPropertyList list = present ? *present : DefaultPropertyList();
    edit(list);
    // An empty result is not stored, so a class without entries still gives null and the table
    // does not count as changed.
    if (list.empty()) return;
    const std::scoped_lock lock(m_lock);
    // Adding at the end of a deque leaves its other elements where they are. Replaced lists stay
    // in it too, so pointers from earlier Find calls remain valid as long as the table.
    m_listOfClass[{familyName, className}] = &m_everyListMade.emplace_back(std::move(list));
    m_changed = true;
}

DefaultPropertyList DefaultPropertyTable::AllEntries() const {
    const std::scoped_lock lock(m_lock);
    DefaultPropertyList entries;
    // Goes through the map and not m_everyListMade, which also holds the replaced lists.
    for (const auto& [key, list] : m_listOfClass) entries.insert(entries.end(), list->begin(), list->end());
    return entries;
}

void DefaultPropertyTable::NoteFamilyAskedFor(const std::string& familyName, const std::string& className) {
    const std::scoped_lock lock(m_lock);
    m_familyAskedFor[className] = familyName;
}

std::string DefaultPropertyTable::FamilyLastAskedFor(const std::string& className) const {
    const std::scoped_lock lock(m_lock);
    const auto found = m_familyAskedFor.find(className);
    return found != m_familyAskedFor.end() ? found->second : "";
}

bool DefaultPropertyTable::IsChanged() const {
    const std::scoped_lock lock(m_lock);
    return m_changed;
}

void DefaultPropertyTable::ClearChanged() {
    const std::scoped_lock lock(m_lock);
    m_changed = false;
}

const CDefaultProperty* FindDefaultProperty(const DefaultPropertyList* list, const std::string& name) {
    if (!list) return nullptr;
    const auto found = FindEntry(*list, name);
    // Points into the list itself, so it is valid only as long as the list is.
    return found != list->end() ? &*found : nullptr;
}

}  // namespace core
