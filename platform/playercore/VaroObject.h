// What the editor sees of a scene object that is bound to the database. A record never changes, so any thread may
// read it; a changed object gets a new one.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/playercore/binding/Binding.h"

class CAnchor;

class CVAROObj {
public:
    CVAROObj(DWORD id, core::Binding binding) : m_id(id), m_binding(std::move(binding)) {}
    virtual ~CVAROObj() = default;

    DWORD GetObjectId() const { return m_id; }
    // Empty unless the object itself names an instance.
    std::string GetOID() const;
    SerializeType GetSerializeType() const { return m_binding.type; }
    // A StorageOption for kStorageSelector; 0 or 1 for kPreCacheSelector.
    int GetStorage(int selector) const;
    // Null when the class is gone.
    SmartRef<ClassData> GetClassData() const;
    // Null for an anchor, and for a placeholder that has none.
    const CAnchor* GetParentAnchor() const;

    const core::Binding& GetBinding() const { return m_binding; }

private:
    DWORD m_id;
    core::Binding m_binding;
};

// Stands for an instance, a class or a query, whose properties its placeholders show.
class CAnchor : public CVAROObj {
public:
    using ObjectMap = std::map<DWORD, const CVAROObj*>;

    using CVAROObj::CVAROObj;

    // Appends the names of the placeholders that were linked to it.
    void GetLinkedObjects(std::vector<std::string>& names) const;
    // One map: the placeholders of its default display properties, by id.
    std::vector<ObjectMap> GetGroupedObjList() const;
};
