// The list of all objects of a stage, in the order in which they were added.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class KFObject;

class KFObjlist {
public:
    size_t entries() const { return m_objects.size(); }
    // Null past the end.
    KFObject* at(size_t position) const { return position < entries() ? m_objects[position] : nullptr; }

    // The first object with that id, or with that name in any case; null when there is none.
    KFObject* GetObjectA(uint32_t id) const;
    KFObject* FindByName(std::string_view name) const;

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    friend class KFScrnmgr;
    std::vector<KFObject*> m_objects;
};
