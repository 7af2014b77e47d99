// A condition on the instances of a class (ClassData::NewQuery). It is not stored in the database.
#pragma once

#include "platform/database/Collection.h"

class Query : public ODBBaseClass {
public:
    // Any text; GetName gives it back. Fires DbEvent::Renamed.
    virtual void SetName(const char* name) = 0;

    virtual SmartRef<ClassData> GetCls() = 0;
    virtual const char* GetCondition() = 0;

    // Runs it now over the class and its subclasses. Null on an error in the condition.
    virtual SmartRef<Collection<DataInstance>> GetInstances() = 0;
};
