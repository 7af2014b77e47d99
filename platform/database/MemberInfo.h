// What properties, methods and parameters have in common.
#pragma once

#include <windows.h>

#include "platform/database/hliptrs.h"

// Something typed: a property, a parameter, or a method (the type of its result). See also IsCollection,
// TypeClassName and TypeFamilyName.
class PMPInfo : public ODBBaseClass {
public:
    // A collection gives the type of its members. Unless `exact`, a multimedia object is an Object.
    virtual DbType GetType(bool exact = true) = 0;
    // Object holds for a multimedia object too.
    bool IsType(DbType type) { return GetType() == type || GetType(/*exact=*/false) == type; }
    bool IsMultimedia() { return GetType() == DbType::MultimediaObject; }
    // The class of the type.
    virtual SmartRef<ClassData> GetClassData() = 0;
    // -1 when not set.
    virtual int GetSize() = 0;
    virtual int GetScale() = 0;
};

// A member of a class: a property or a method.
class PropInfo : public PMPInfo {
public:
    // Of the class that defines the member.
    virtual SmartRef<ClassData> GetCls() = 0;
    virtual const char* GetClassName() = 0;
    virtual const char* GetFamilyName() = 0;

    virtual const char* propDescription() = 0;
    virtual bool isMandatory() = 0;
    virtual bool isUnique() = 0;
    // Whether it stands in for an inherited member of the same name.
    virtual bool isRefined() = 0;
    virtual MemberCode propType() = 0;
    // A PropertyScope for a property, a MethodKind for a method.
    virtual unsigned propType2() = 0;
};
