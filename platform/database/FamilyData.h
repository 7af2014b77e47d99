// A class family: a named group of classes.
#pragma once

#include <string>

#include "platform/database/Collection.h"

class FamilyData : public ODBBaseClass {
public:
    // In the order of their names. The top classes have no superclass.
    virtual SmartRef<KeyedCollection<ClassData>> GetAllClasses() = 0;
    virtual SmartRef<KeyedCollection<ClassData>> GetTopClasses() = 0;
    virtual SmartRef<ClassData> GetClassData(const char* name) = 0;

    // The definition as text; every line ends with LF alone.
    virtual std::string GetClassDef(SmartRef<ClassData> cls) = 0;

    // The creators make an unbuilt class in this family and return its name, or null. A null name stands for the
    // source's when that is free, else for a unique one; a taken name fails. The source may be of another family.
    virtual const char* NewClass() = 0;
    virtual const char* NewSubClass(const char* superClassName, const char* name) = 0;
    // A copy with the source's own members and its superclasses.
    virtual const char* Duplicate(SmartRef<ClassData> source, const char* name) = 0;
    // A top class with the source's own members.
    virtual const char* CloneClass(SmartRef<ClassData> source, const char* name) = 0;
    // The same below a class of this family.
    virtual const char* CloneSubClass(SmartRef<ClassData> source, const char* parentName, const char* name) = 0;
    // A copy whose superclasses come along; those that this family already has by name are used as they are.
    virtual const char* CloneClassIntoFamWithInheritance(SmartRef<ClassData> source, const char* name) = 0;

    // Also a built one, with its instances. Refuses a class that has subclasses.
    virtual bool DeleteClass(SmartRef<ClassData> cls) = 0;

    // The next read sees what other processes have written. Fires FamilyInvalidated.
    virtual bool Invalidate(int requestId, InvalidateScope scope) = 0;
};
