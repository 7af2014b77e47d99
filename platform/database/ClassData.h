// A class: its place in the hierarchy, its members and its instances.
#pragma once

#include <windows.h>

#include "platform/database/Collection.h"
#include "platform/database/ErrorInfo.h"
#include "platform/database/PropertyInfo.h"

class ClassData : public ODBBaseClass {
public:
    virtual SmartRef<FamilyData> GetFam() = 0;
    virtual const char* GetFamilyName() = 0;
    virtual bool SetName(const char* name) = 0;
    virtual const char* GetDescription() = 0;
    virtual bool SetDescription(const char* description) = 0;
    bool IsMultimedia() { return GetMultimediaType() != MMType::None; }
    virtual MMType GetMultimediaType() = 0;
    // The naming property: "Name", else the first String property. Null when there is none.
    virtual const char* FindSuitableName() = 0;

    // Only a built class has instances; only an unbuilt one lets its properties be redefined.
    virtual BuildState isBuilt() = 0;
    // Builds unbuilt superclasses too.
    virtual bool BuildClass() = 0;
    // Unbuilds the subclasses too, and removes the instances.
    virtual bool UnBuildClass() = 0;
    // ZERO MEANS SUCCESS. Either way the last error is a report.
    virtual int CompileClass() = 0;

    // The direct ones.
    virtual SmartRef<KeyedCollection<ClassData>> GetSuperClasses() = 0;
    virtual SmartRef<KeyedCollection<ClassData>> GetSubClasses() = 0;
    // A class of the same family. Refuses the class itself and cycles.
    virtual bool AddSuperClass(const char* name) = 0;
    virtual bool RemoveSuperClass(const char* name) = 0;
    // At any depth; false for the class itself.
    virtual bool IsSubClassOf(SmartRef<ClassData> cls) = 0;
    virtual bool IsSubClassOf(const char* name) = 0;

    // Inherited members first, each group in the order of definition. Live also when empty.
    virtual SmartRef<KeyedCollection<PropertyInfo>> GetProperties(bool inherited, PropertyScope scope) = 0;
    // Whether a superclass has a property of that name.
    virtual bool IsPropInSuperClasses(SmartRef<PropertyInfo> property) = 0;
    // Adding and deleting also work on a built class.
    virtual SmartRef<PropertyInfo> AddNewProperty() = 0;
    // A copy, renamed when the name is taken.
    virtual SmartRef<PropertyInfo> AddProperty(SmartRef<PropertyInfo> source) = 0;
    virtual SmartRef<PropertyInfo> AddRefProperty(SmartRef<ClassData> referencedClass) = 0;
    virtual bool DeleteProperty(SmartRef<PropertyInfo> property) = 0;
    // Gives this class a definition of its own for an inherited property, and returns it.
    virtual SmartRef<PropertyInfo> RefineProperty(const PropertyDefinition& definition,
                                                  SmartRef<PropertyInfo> inherited) = 0;
    // Returns the inherited property.
    virtual SmartRef<PropertyInfo> UnRefineProperty(SmartRef<PropertyInfo> property) = 0;

    // `kinds` is a mask of MethodKind.
    virtual SmartRef<KeyedCollection<MethodInfo>> GetMethods(bool inherited, unsigned kinds) = 0;
    virtual SmartRef<MethodInfo> AddNewMethod(MethodKind kind) = 0;
    // A copy, renamed only when this class itself has the name.
    virtual SmartRef<MethodInfo> AddMethod(SmartRef<MethodInfo> source) = 0;
    virtual bool DeleteMethod(SmartRef<MethodInfo> method) = 0;

    // In the order they were stored. Asking again with no write in between costs nothing.
    virtual SmartRef<Collection<DataInstance>> GetInstances(bool ownOnly) = 0;
    // The first `count` of them, at a cost that does not grow with the class.
    virtual SmartRef<Collection<DataInstance>> GetFirstInstances(bool ownOnly, int count) = 0;
    SmartRef<Collection<DataInstance>> GetApplicationInstances() { return GetInstances(/*ownOnly=*/false); }
    // Null unless it is an instance of this class or of a subclass.
    virtual SmartRef<DataInstance> GetOneInstance(const char* oid) = 0;

    // Unstored until its Add.
    virtual SmartRef<DataInstance> NewDataInstance() = 0;
    SmartRef<DataInstance> NewDataInstance(ErrorMode) { return ThrowIfFailed(NewDataInstance()); }
    // Stored at once with a copy of the content, and named after the file or with a made-up ".bmp" name.
    virtual SmartRef<DataInstance> NewMMDataInstance(const char* path) = 0;
    virtual SmartRef<DataInstance> NewMMDataInstanceFromhDIB(HGLOBAL dib, std::size_t size) = 0;

    // Null when the condition does not compile or names what is no property here. An empty one selects all.
    virtual SmartRef<Query> NewQuery(const char* condition) = 0;

    // The next read sees what other processes have written. Fires InstancesChanged.
    virtual bool Invalidate(int requestId, InvalidateScope scope) = 0;
};
