// A snapshot of a property's value, of one member of a collection, or of a method's result.
#pragma once

#include <string>

#include "platform/database/Collection.h"
#include "platform/database/ErrorInfo.h"

class Value : public ODBBaseClass {
public:
    // A collection gives the type of its members.
    virtual DbType GetType() = 0;
    virtual bool IsNil() = 0;
    // In the forms of PropertyInfo::GetValueAsString.
    virtual std::string GetValueAsString() = 0;

    // Null for NIL, for a collection and for a value that is no reference.
    virtual SmartRef<DataInstance> GetDataInstance() = 0;
    SmartRef<DataInstance> GetDataInstance_of_Value() { return GetDataInstance(); }
    SmartRef<DataInstance> GetDataInstance_of_Value(ErrorMode) { return ThrowIfFailed(GetDataInstance()); }

    // Null unless it is a collection.
    virtual SmartRef<Collection<Value>> GetValueCollection() = 0;

    // The property it was read from; for a member, that member's own property. Null for a method's result.
    virtual SmartRef<PropertyInfo> GetPropertyInfo() = 0;
    SmartRef<PropertyInfo> GetPropertyInfo(ErrorMode) { return ThrowIfFailed(GetPropertyInfo()); }
};
