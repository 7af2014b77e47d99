// An instance of a class: its values, its life in the file, and the content of a multimedia instance.
#pragma once

#include <windows.h>

#include <string>

#include "platform/database/Collection.h"
#include "platform/database/ErrorInfo.h"

class DataInstance : public ODBBaseClass {
public:
    virtual SmartRef<ClassData> GetCls() = 0;
    virtual SmartRef<FamilyData> GetFam() = 0;
    virtual const char* GetClassName() = 0;
    virtual const char* GetFamilyName() = 0;
    // True for its own class and for every superclass.
    virtual bool IsObjectInClass(SmartRef<ClassData> cls) = 0;
    // An instance always has its real class, so this is the object itself.
    SmartRef<DataInstance> WhatItIs() { return this; }
    // Reads the values from the file now instead of at first use.
    virtual bool GetAllValues() = 0;
    // Whether a copy fits the class: same multimedia type, and properties of one name agree in type.
    virtual bool CanBeDropped(SmartRef<ClassData> cls) = 0;
    virtual bool CanBeDropped(const char* family, const char* className) = 0;

    // Null while unstored. Unique across databases; holds one ':' and is otherwise legal in a file name.
    virtual const char* GetOID() = 0;
    // Has an id and has not been deleted by this process; cheap.
    virtual bool ValidOID() = 0;
    // Asks the file whether it is still stored.
    virtual bool ValidateOID() = 0;

    virtual Readiness ReadyToGo() = 0;
    // ZERO MEANS STORED.
    virtual int Add() = 0;
    int Add(ErrorMode) { return ThrowIfFailed(Add() == 0) ? 0 : 1; }
    // Stores an unstored instance, or writes the result of Copy or Replace over its target.
    virtual bool Update() = 0;
    // Deletes it from the file; references to it vanish.
    virtual bool Erase() = 0;
    // Erase that CONSUMES ONE REFERENCE, also on failure: `instance.Detach()->Delete()`.
    bool Delete() { return SmartRef<DataInstance>::Adopt(this)->Erase(); }

    // An unstored shallow copy, by property name, in the given class or (null) its own. Content comes along.
    virtual SmartRef<DataInstance> Clone(SmartRef<ClassData> cls) = 0;
    // Both give an object with the target's identity and this instance's values; its Update writes them.
    virtual SmartRef<DataInstance> Copy(SmartRef<DataInstance> target) = 0;
    SmartRef<DataInstance> Replace(SmartRef<DataInstance> replaced) { return Copy(replaced); }

    // The properties on this instance, which carry its values.
    virtual SmartRef<KeyedCollection<PropertyInfo>> GetProperties(bool inherited, PropertyScope scope) = 0;
    // These two find class and instance members alike, and give null (never an exception) for an absent one.
    virtual SmartRef<PropertyInfo> GetPropertyInfo(const char* name) = 0;
    virtual SmartRef<MethodInfo> GetMethodInfo(const char* name) = 0;
    // The collection property of that name, provided that its members are of the given class.
    virtual SmartRef<PropertyInfo> MakePropertyInfo(const char* name, const char* memberFamily,
                                                    const char* memberClass) = 0;
    SmartRef<PropertyInfo> MakePropertyInfo(ErrorMode, const char* name, const char* memberFamily,
                                            const char* memberClass) {
        return ThrowIfFailed(MakePropertyInfo(name, memberFamily, memberClass));
    }

    // The next read sees what other processes have written. Fires InstanceInvalidated.
    virtual bool Invalidate(int requestId, InvalidateScope scope) = 0;

    bool IsMultimedia() { return GetMultimediaType() != MMType::None; }
    virtual MMType GetMultimediaType() = 0;
    // Empty texts for an instance that is not multimedia.
    virtual const char* GetMMMajorType() = 0;
    virtual const char* GetMMMinorType() = 0;
    // The name, without folder, of the file that the content last came from.
    virtual const char* GetMMFileName() = 0;

    virtual bool GetMMContentToFile(const char* path) = 0;
    // Writes the content into the folder of HLI_SetCacheFolder under the instance's name, made safe. Gives the path;
    // empty without content.
    virtual std::string GetMMContentToCacheFile() = 0;
    // Fresh blocks that the caller frees. The first is a packed DIB for a bitmap, else the file's bytes. The second
    // has a zero after the content, which `size` does not count.
    virtual HGLOBAL GetMMhDIB() = 0;
    virtual HGLOBAL GetMMContentInMem(std::size_t* size) = 0;

    // The caller keeps its block.
    virtual bool ReplaceMMContent(const char* path) = 0;
    virtual bool ReplaceMMContentFromhDIB(HGLOBAL dib, std::size_t size) = 0;
    virtual bool ReplaceMMContentFromMem(HGLOBAL block, std::size_t size) = 0;
};
