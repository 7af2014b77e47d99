// The base of everything on a page. Plug-ins make objects; their screen manager owns and frees them.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/collections/RWHashTable.h"
#include "platform/engine/objects/KFBehavior.h"
#include "platform/engine/objects/KFProperty.h"
#include "platform/win/Handles.h"

class KFGraphical;
class KFGroup;
class KFObject;
class KFScrnmgr;
struct ObjectRecord;

namespace object_state {
inline constexpr uint32_t kInternal = 0x2;
inline constexpr uint32_t kSaved = 0x4;
inline constexpr uint32_t kGroupObject = 0x8;
inline constexpr uint32_t kClipping = 0x10;
inline constexpr uint32_t kSticky = 0x20;
inline constexpr uint32_t kDeletesMembers = 0x80;
}  // namespace object_state

// The types of property notifications; they add up to a mask.
namespace property_event {
inline constexpr int kAdded = 2;
inline constexpr int kDeleted = 4;
inline constexpr int kChanged = 8;
inline constexpr int kAll = kAdded | kDeleted | kChanged;
}  // namespace property_event

// The value comes by address: the characters of a text, a LOGFONTA, and for a number its low bytes first.
using PropertyNotificationHook = int (*)(KFObject* object, DWORD propertyId, void* value, int type);

// A block of global memory that holds saved data, and frees it.
class SavedBlock {
public:
    SavedBlock() = default;
    explicit SavedBlock(std::span<const uint8_t> bytes);

    HGLOBAL Handle() const { return m_memory.Get(); }
    uint32_t Size() const { return m_size; }

private:
    win::UniqueGlobal m_memory;
    uint32_t m_size = 0;
};

struct SavedBehaviors {
    SavedBlock block;
    uint32_t count = 0;
};

class KFObject : public RWCollectable {
public:
    KFObject(KFScrnmgr& screen, uint16_t type);
    KFObject(const KFObject&) = delete;
    KFObject& operator=(const KFObject&) = delete;
    ~KFObject() override;

    KFScrnmgr& Screen() const { return m_screen; }
    uint16_t Type() const { return m_type; }
    uint32_t Id() const { return static_cast<uint32_t>(GetInteger(prop::kObjectId)); }
    const std::string& Name() const { return GetText(prop::kName); }

    // The host's slot; the engine never reads it.
    void* UserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }

    bool HasState(uint32_t flag) const { return (m_state & flag) != 0; }
    void SetState(uint32_t flag, bool on) { m_state = on ? m_state | flag : m_state & ~flag; }

    // Null for an object that is not graphical.
    virtual KFGraphical* AsGraphical() { return nullptr; }
    const KFGraphical* AsGraphical() const { return const_cast<KFObject*>(this)->AsGraphical(); }
    bool IsGraphical() const { return AsGraphical() != nullptr; }

    const std::vector<KFGroup*>& ParentGroups() const { return m_parents; }
    // The members of a group object; null for any other object.
    virtual KFGroup* AssociatedGroup() { return nullptr; }

    // Zero or empty when the object has no such property.
    int64_t GetInteger(PropertyId id) const;
    const std::string& GetText(PropertyId id) const;
    LOGFONTA GetFont(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return FindSlot(id) != nullptr; }

    // The setters paint nothing. They are false, and change nothing, for an unknown property, a value of the
    // wrong type or out of range, and the plug-in type. The read-only flags are for editors to honour.
    virtual bool SetValue(PropertyId id, const PropertyValue& value);
    bool SetInteger(PropertyId id, int64_t value) { return SetValue(id, value); }
    bool SetText(PropertyId id, std::string text) { return SetValue(id, std::move(text)); }
    bool SetFont(PropertyId id, const LOGFONTA& font) { return SetValue(id, FontValue{font}); }

    std::optional<KFProperty> GetProperty(PropertyId id) const;
    virtual std::optional<KFPropertyState> GetPropertyState(PropertyId) const { return std::nullopt; }
    // Call a base class's form, as in `object->KFObject::EnumerateProperties()`, for that level's properties.
    virtual KFPropertyList EnumerateProperties() const;

    // The block for CreationRecord::savedBlock: every property.
    SavedBlock SaveCreationData() const;
    bool RestoreCreationData(HGLOBAL block, size_t size);
    // What is not a property: the display flags. Sizes may exceed what was written.
    SavedBlock SaveState() const;
    bool RestoreState(HGLOBAL block, size_t size, HWND stage);
    SavedBehaviors SaveBehaviors() const;
    bool RestoreBehaviors(HGLOBAL block, size_t size, uint32_t count);

    // Adds a copy. False when the parameters are too long.
    bool AddBehavior(const KFBehavior& behavior);
    void RemoveAllBehavior();
    // Lists of KFBehavior, keyed by message.
    const RWHashTable& BehaviorContainer() const { return m_behaviors; }
    // The container's behaviours, in the order in which they were added. They may be changed in place.
    std::vector<KFBehavior*> Behaviors() const;

    // Enters the file in the object's content table and sets the content property to it; an empty name unsets
    // it. An object without a table takes the background's, else the page's own. The file is read afresh.
    bool SetContentFile(PropertyId id, const std::string& file);
    // The name under which the table holds the property's content, or empty.
    std::string GetContentFile(PropertyId id) const;
    // Where that file is now, or empty.
    std::string LocateContentFile(PropertyId id) const;
    std::vector<uint32_t> ContentIds() const;
    void ReplaceContentIds(const std::map<uint32_t, uint32_t>& replacements);
    // For an import: enters the object's contents in another table and makes that the object's table. False when
    // that table could not take one of them, which is then unset.
    bool MoveContentToTable(const std::string& tablePath);

    // Leaves all groups. Members that are then in no group go to the current group.
    void Remove();
    // Marks the object for KFGroup::Empty. It changes no list, so it may be called while one is walked.
    void Release() { m_released = true; }

    // The plain form in which pages and saved blocks hold an object. Applying fails on a value that does not fit.
    ObjectRecord ToRecord() const;
    bool ApplyRecord(const ObjectRecord& record);

    // Called by KFGroup::Kickstart before a run.
    virtual void ResetForRun() {}

protected:
    void DefineProperties(std::span<const KFPropertyDefinition> definitions);
    // The properties of these definitions, appended to the list.
    void AppendProperties(KFPropertyList& list, std::span<const KFPropertyDefinition> definitions) const;
    // After a value was set, also to what it was before, or loaded.
    virtual void OnPropertyStored(PropertyId) {}

private:
    friend class KFGroup;
    friend class KFScrnmgr;

    struct Slot {
        PropertyId id;
        const KFPropertyDefinition* definition;
        PropertyValue value;
    };
    struct PropertyHook {
        PropertyId id;
        int mask;
        PropertyNotificationHook function;
    };

    // By its definition, and a content table only by a name that a page may give it.
    static bool Accepts(const Slot& slot, const PropertyValue& value);
    const Slot* FindSlot(PropertyId id) const;
    Slot* FindSlot(PropertyId id) { return const_cast<Slot*>(std::as_const(*this).FindSlot(id)); }
    void NotifyPropertyChanged(const Slot& slot);
    void EnsureContentTable();
    // Also gives up its own members.
    void LeaveGroups();

    KFScrnmgr& m_screen;
    uint16_t m_type;
    uint32_t m_state = 0;
    void* m_userData = nullptr;
    bool m_listed = false;
    bool m_released = false;
    std::vector<Slot> m_slots;
    std::vector<PropertyHook> m_propertyHooks;
    std::vector<KFGroup*> m_parents;
    RWHashTable m_behaviors;
};
