// The ids, names and bindings of the objects on the shell's stage. The engine may be used from one thread only, so
// database jobs read this copy, which the engine's hooks keep up to date.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/playercore/VaroObject.h"

class KFObject;

namespace core {

class StageObjects {
public:
    void Add(const KFObject& object);
    // Does nothing for an object that was not added.
    void Update(const KFObject& object);
    void Remove(const KFObject& object);
    // Frees the records that changes and removals have left behind.
    void FreeOldRecords();

    // Any thread.
    std::string NameOf(DWORD id) const;
    const CVAROObj* RecordOf(DWORD id) const;
    const CAnchor* AnchorOf(const CVAROObj& placeholder) const;
    // In the order of their ids.
    std::vector<const CVAROObj*> PlaceholdersOf(const CAnchor& anchor) const;

private:
    struct Entry {
        DWORD id = 0;
        std::string name;
        std::unique_ptr<const CVAROObj> record;
    };

    const Entry* Find(DWORD id) const;
    void Retire(Entry& entry);

    mutable std::recursive_mutex m_lock;
    std::unordered_map<const KFObject*, Entry> m_entries;
    std::vector<std::unique_ptr<const CVAROObj>> m_oldRecords;
};

StageObjects& GetStageObjects();

}  // namespace core
