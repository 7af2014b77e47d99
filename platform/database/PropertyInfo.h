// A property: its definition in a class, its value on one instance, or one member of a collection value.
#pragma once

#include <optional>
#include <string>

#include "platform/database/ErrorInfo.h"
#include "platform/database/MemberInfo.h"

struct PropertyDefinition {
    std::string name{};
    std::string typeFamily{};
    std::string typeClass{};
    bool isClassProperty = false;
    bool isCollection = false;
    std::string description{};
    int size = -1;
    int scale = -1;
    bool mandatory = false;
    bool unique = false;
    // The default, or a class property's value: empty, "NIL", "EMPTY", {1,2}, {"a","b"} or one value. A single String
    // comes in quotes, unescaped.
    std::string valueText{};
};

// Writes on a stored instance are durable without Update; on an unstored one they wait for Add or Update. A class
// property has one value for the class and its subclasses. The value of an instance property's definition is its
// default.
class PropertyInfo : public PropInfo {
public:
    // A snapshot; live also for NIL and for an empty collection.
    virtual SmartRef<Value> GetValue() = 0;
    // An empty collection counts as NIL.
    virtual bool IsNil() = 0;
    // "NIL", "TRUE", "FALSE", a number, a String as it is, hex pairs, a date as YYYY-MM-DD, an object's id, "EMPTY",
    // {1,2} or {"a","b"}.
    virtual std::string GetValueAsString() = 0;
    // A copy; null for NIL.
    virtual SmartRef<ByteSequence> GetByteSequence() = 0;
    // Null for NIL and for a collection.
    virtual SmartRef<DataInstance> GetDataInstance_of_Value() = 0;
    // Null for a definition.
    virtual SmartRef<DataInstance> GetDataInstance_of_owner() = 0;
    // Of the instance referred to, else of the type's class.
    virtual MMType GetMultimediaType() = 0;
    virtual const char* GetMMMajorType() = 0;
    virtual const char* GetMMMinorType() = 0;

    // Takes all that GetValueAsString gives, and "NIL" for any type.
    virtual bool SetValueAsString(const char* text) = 0;
    bool SetValueAsString(ErrorMode, const char* text) { return ThrowIfFailed(SetValueAsString(text)); }
    // The same in UTF-8, as the file holds it, for a text that may have letters that the code page lacks: they read as
    // question marks, and are stored as they were, also where other texts of the file show alike. Setting one that
    // way takes a stored instance.
    virtual std::optional<std::string> GetValueAsStoredUtf8() = 0;
    virtual bool SetValueAsStoredUtf8(const char* utf8) = 0;
    std::string GetValueAsStoredUtf8(ErrorMode) { return *ThrowIfFailed(GetValueAsStoredUtf8()); }
    bool SetValueAsStoredUtf8(ErrorMode, const char* utf8) { return ThrowIfFailed(SetValueAsStoredUtf8(utf8)); }
    // Null sets NIL.
    virtual bool SetByteSequence(SmartRef<ByteSequence> bytes) = 0;
    // The instance must be stored; null sets NIL.
    virtual bool SetValueAsReference(SmartRef<DataInstance> instance) = 0;
    bool SetValueAsReference(ErrorMode, SmartRef<DataInstance> instance) {
        return ThrowIfFailed(SetValueAsReference(instance));
    }
    // Replaces all members; null empties the collection.
    virtual bool SetValueAsSet(SmartRef<Collection<Value>> members) = 0;

    // These append a member.
    virtual bool AddValueAsString(const char* text) = 0;
    virtual bool AddValueAsByteSequence(SmartRef<ByteSequence> bytes) = 0;
    virtual bool AddValueAsReference(SmartRef<DataInstance> instance) = 0;
    bool AddValueAsReference(ErrorMode, SmartRef<DataInstance> instance) {
        return ThrowIfFailed(AddValueAsReference(instance));
    }

    // A member (Value::GetPropertyInfo) is no collection itself; setting it replaces it in place.
    virtual bool isSetMember() = 0;
    virtual SmartRef<PropertyInfo> GetSetProperty() = 0;
    // An instance that the member refers to stays.
    virtual bool DeleteFromSet() = 0;
    bool DeleteFromSet(ErrorMode) { return ThrowIfFailed(DeleteFromSet()); }

    // Refuses bad or duplicate names, unknown types and bad values. It needs an unbuilt class, or a
    // property that is new since the build.
    virtual bool ModifyProperty(PropertyChange change, const PropertyDefinition& definition) = 0;
    // "NIL", "EMPTY", {1,2}, {"a","b"} or one value, a String without quotes.
    virtual std::string defaultValue() = 0;
    virtual bool IsNewAfterBuild() = 0;
    // Takes over the source's definition, name included.
    virtual ReplaceResult ReplaceProperty(SmartRef<PropertyInfo> source) = 0;
    // Makes it a reference to that class.
    virtual ReplaceResult ReplaceRefProperty(SmartRef<ClassData> cls) = 0;
};
