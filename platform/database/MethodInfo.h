// A method of a class and its parameters. docs/methods.md describes the language.
#pragma once

#include "platform/database/Collection.h"
#include "platform/database/ErrorInfo.h"
#include "platform/database/MemberInfo.h"

// Three numbers that the method editor keeps with a parameter. The database only stores them.
struct ParameterExtras {
    int b = 0;
    int c = 0;
    int d = 0;
    bool operator==(const ParameterExtras&) const = default;
};

// GetName is kNoParameterText for the result entry. TypeClassName is "INT", "BOOL", "STRING", "DOUBLE", "DECIMAL" or
// a class; without a type, it is empty and TypeFamilyName is kNoParameterText.
class ParameterInfo : public PMPInfo {
public:
    virtual ParameterExtras GetExtras() = 0;
    // Empty when there is none.
    virtual const char* defaultValue() = 0;

    // The argument for the next Invoke. A BOOL also takes "1" and "0"; every type takes "NIL".
    virtual bool SetValueAsString(const char* text) = 0;
    virtual bool SetValueAsReference(SmartRef<DataInstance> instance) = 0;
};

class MethodInfo : public PropInfo {
public:
    // The body alone; may be empty.
    virtual const char* GetMethodSource() = 0;
    // Compiles, and stores only on success. See kMethodErrorLineOffset.
    virtual bool SetMethodSource(const char* source) = 0;
    // Only to be passed back to ModifyMethod.
    virtual int GetLangType() = 0;

    virtual bool SetName(const char* name) = 0;
    // Takes over the source's whole definition, and its name unless this class has that already.
    virtual bool ReplaceMethod(SmartRef<MethodInfo> source) = 0;
    // MethodChange::NameOnly ignores the other arguments. A null description is an empty one.
    virtual bool ModifyMethod(MethodChange change, MemberCode type, const char* name, const char* description,
                              int language) = 0;

    // A snapshot of the whole method, which StringToMethod restores and KillMethodString frees.
    virtual char* MethodToString() = 0;
    virtual bool StringToMethod(const char* snapshot) = 0;
    static void KillMethodString(char* snapshot);

    // Never empty: entry 0 is the result. The same objects each time.
    virtual SmartRef<Collection<ParameterInfo>> GetParameters() = 0;
    // Counts the result entry.
    virtual bool SetParameterCount(int count) = 0;
    // Takes "Integer" and "INT" alike. Fails for an unknown type; only entry 0 may have none (empty or "Void").
    virtual bool Set_Nth_ParameterInfo(int index, const char* family, const char* type, const char* name,
                                       bool isCollection, const char* defaultText = "",
                                       ParameterExtras extras = {}) = 0;

    // Runs it, all or nothing. The class kinds take no instance. Null for no result and for failure, which only the
    // throwing form tells apart.
    virtual SmartRef<Value> Invoke(SmartRef<DataInstance> instance) = 0;
    virtual SmartRef<Value> Invoke(ErrorMode, SmartRef<DataInstance> instance) = 0;
};
