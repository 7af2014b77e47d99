// Makes the next read of a part of the database see what other processes have written.
#pragma once

#include "platform/database/hliptrs.h"

// Any thread. Unknown names do nothing.
class CRefresh {
public:
    void SetpOdb(SmartRef<ObjectDatabase> database) { m_database = database; }

    // The scope is a position in the Refresh Settings dialog's list: the first two are the instances and their values,
    // the others take in the definition.
    void RefreshClassData(const char* familyName, const char* className, int scope);
    void RefreshFamilyData(const char* familyName, int scope);
    void RefreshDataInstance(SmartRef<Collection<DataInstance>> instances);

private:
    SmartRef<ObjectDatabase> m_database;
};
