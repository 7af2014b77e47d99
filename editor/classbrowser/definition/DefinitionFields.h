// A property's definition as the form shows it, and its conversion from and to what the database holds.
#pragma once

#include <vector>

#include "platform/classlib/core/String.h"
#include "platform/database/PropertyInfo.h"

// The size of a type that has none.
constexpr int kNoSize = -1;

struct DefinitionFields {
    CString name;
    CString description;
    CString family;  // of the type
    CString className;
    BOOL collection = FALSE;
    BOOL mandatory = FALSE;
    BOOL unique = FALSE;
    BOOL classProperty = FALSE;
    BOOL refined = FALSE;
    // The database keeps one size: a String's length, or a Decimal's precision.
    int length = 0;
    int precision = 0;
    int scale = 0;
    int hasValue = FALSE;  // the index of the radio button: NIL, or a value
    CString valueText;     // as typed
    std::vector<CString> members;

    bool HasSystemType() const;
    // None for a class of the system family that is no value type.
    DbType GetType() const;
    bool HasValidSize() const;

    // Gives it that class of its family, with the usual size and no initial value.
    void SetClass(const CString& name);
    // Takes the members from valueText. A single value becomes the only member.
    void SplitMembers();

    // The initial value, as the database is to get it.
    CString GetValueToWrite() const;
    PropertyDefinition ToDefinition() const;
    // Initial values count as the same when they would be written alike.
    bool IsSameAs(const DefinitionFields& other) const;
};

// Only an inherited property can count as refined.
DefinitionFields ReadDefinition(PropertyInfo& property, bool inherited);
