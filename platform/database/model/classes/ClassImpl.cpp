// A class's name, build state and place in the hierarchy.
#include "platform/database/model/classes/ClassImpl.h"

#include <ranges>

#include "platform/database/model/Snapshots.h"
#include "platform/database/model/classes/FamilyImpl.h"
#include "platform/database/model/instances/InstanceImpl.h"
#include "platform/database/model/members/PropertyImpl.h"
#include "platform/database/script/Script.h"

namespace odb {
namespace {

void CheckPropertyTypes(const ClassEntry& cls) {
    for (const PropertyEntry* property : cls.ownProperties) {
        if (property->type.cls) continue;
        throw ErrorInfo("The type " + Quoted(property->typeName.cls) + " of the property " + Quoted(property->name) +
                        " no longer exists.");
    }
}

void CheckMethod(const MethodEntry& method) {
    try {
        for (std::size_t index = 0; index < method.parameters.size(); ++index) {
            const std::string& type = method.parameters[index].typeName.cls;
            if (!type.empty() && !method.types[index].cls)
                throw ErrorInfo("The type " + Quoted(type) + " no longer exists.");
        }
        script::CheckMethod(method);
    } catch (const ErrorInfo& error) {
        throw ErrorInfo("Method " + Quoted(method.name) + ": " + error.what());
    }
}

void SetBuilt(DatabaseImpl& database, const ClassEntry& cls, bool built) {
    ClassRecord record = cls;
    record.built = built;
    database.Storage().Put(record);
    for (const PropertyEntry* property : cls.ownProperties) {
        if (!property->newAfterBuild) continue;
        PropertyRecord settled = *property;
        settled.newAfterBuild = false;
        database.Storage().Put(settled);
    }
    database.DropCaches();

    const DbEvent event = built ? DbEvent::ClassBuilt : DbEvent::ClassUnbuilt;
    database.Events().Raise(*database.ObjectFor(cls), event);
    database.Events().RaiseWhere<PropertyImpl>(
        [&](PropertyImpl& property) { return property.IsDefinition() && property.LastKnown().classId == cls.id; },
        event);
}

}  // namespace

SmartRef<ClassData> ClassObject(DatabaseImpl& database, const std::function<const ClassEntry*()>& find) {
    return database.Read([&] {
        const ClassEntry* cls = find();
        if (!cls) throw ErrorInfo("There is no such class.");
        return database.ObjectFor(*cls);
    });
}

SmartRef<FamilyData> ClassImpl::GetFam() {
    return m_db.Read([&] { return m_db.ObjectFor(*LastKnown().family); });
}

const char* ClassImpl::GetFamilyName() {
    return KeptText([](const ClassEntry& cls) { return cls.family->name; });
}

bool ClassImpl::SetName(const char* name) {
    return m_db.Write([&] {
        const ClassEntry& cls = ChangeableEntry();
        if (cls.name == TextOf(name)) return;
        RequireFreeClassName(*cls.family, TextOf(name));
        ClassRecord record = cls;
        record.name = name;
        m_db.Storage().RenameType(cls.id, record.name);
        Save(record);
        m_db.Events().Raise(*this, DbEvent::Renamed, record.name);
    });
}

bool ClassImpl::SetDescription(const char* description) {
    return m_db.Write([&] {
        ClassRecord record = ChangeableEntry();
        record.description = TextOf(description);
        Save(record);
        m_db.Events().Raise(*this, DbEvent::DescriptionChanged);
    });
}

const char* ClassImpl::FindSuitableName() {
    return m_db.Read([&] {
        const ClassEntry& cls = Entry();
        if (!cls.naming)
            throw ErrorInfo("The class " + Quoted(cls.name) + " has no String property to name its objects.");
        return m_db.Keep(cls.naming->name);
    });
}

bool ClassImpl::BuildClass() {
    return m_db.Write([&] { BuildWithAncestors(); });
}

bool ClassImpl::UnBuildClass() {
    return m_db.Write([&] {
        for (const ClassEntry* cls : ChangeableEntry().branch | std::views::reverse) {
            if (!cls->built) continue;
            RemoveInstances(m_db, *cls);
            // Read again: the removal may have taken a reference out of a class property.
            const SmartRef<ClassImpl> object = m_db.ObjectFor(*cls);
            object->RaiseWithInstances(DbEvent::InstancesChanged);
            SetBuilt(m_db, object->Entry(), /*built=*/false);
        }
    });
}

int ClassImpl::CompileClass() {
    const bool compiled = m_db.Read([&] {
        const ClassEntry& cls = Entry();
        CheckPropertyTypes(cls);
        for (const MethodEntry* method : cls.ownMethods) CheckMethod(*method);
        HLI_SetErrorInfo(ErrorInfo("The class " + Quoted(cls.name) + " compiled without errors (methods: " +
                                   std::to_string(cls.ownMethods.size()) + ")."));
    });
    return compiled ? 0 : 1;
}

SmartRef<KeyedCollection<ClassData>> ClassImpl::GetSuperClasses() {
    return m_db.Read([&] { return KeyedSnapshot<ClassData>::Of(m_db, Entry().supers); });
}

SmartRef<KeyedCollection<ClassData>> ClassImpl::GetSubClasses() {
    return m_db.Read([&] { return KeyedSnapshot<ClassData>::Of(m_db, Entry().subs); });
}

bool ClassImpl::AddSuperClass(const char* name) {
    return m_db.Write([&] {
        const ClassEntry& cls = ChangeableEntry();
        const ClassEntry& super = ClassNamed(*cls.family, name);
        if (super.IsA(cls.id)) throw ErrorInfo("A class cannot inherit from itself or from one of its subclasses.");
        if (FindByName(cls.supers, super.name)) throw ErrorInfo(Quoted(super.name) + " is a superclass already.");
        std::vector<Id> supers = cls.superIds;
        supers.push_back(super.id);
        SetSuperClasses(std::move(supers));
        if (cls.built) BuildWithAncestors();
    });
}

bool ClassImpl::RemoveSuperClass(const char* name) {
    return m_db.Write([&] {
        const ClassEntry& cls = ChangeableEntry();
        const ClassEntry* super = FindByName(cls.supers, TextOf(name));
        if (!super) throw ErrorInfo(Quoted(TextOf(name)) + " is not a direct superclass of " + Quoted(cls.name) + ".");
        std::vector<Id> supers = cls.superIds;
        std::erase(supers, super->id);
        SetSuperClasses(std::move(supers));
    });
}

bool ClassImpl::IsSubClassOf(SmartRef<ClassData> cls) {
    return m_db.Read([&] { return cls != this && Entry().IsA(m_db.Own<ClassImpl>(cls).GetId()); });
}

bool ClassImpl::IsSubClassOf(const char* name) {
    return m_db.Read(
        [&] { return Entry().name != TextOf(name) && FindByName(Entry().lineage, TextOf(name)) != nullptr; });
}

bool ClassImpl::Invalidate(int, InvalidateScope) {
    return m_db.Read([&] {
        m_db.DropCaches();
        RaiseWithInstances(DbEvent::InstancesChanged);
    });
}

const ClassEntry& ClassImpl::ChangeableEntry() {
    RequireChangeable(*Entry().family);
    return Entry();
}

void ClassImpl::Save(const ClassRecord& record) {
    m_db.Storage().Put(record);
    m_db.DropCaches();
}

void ClassImpl::SetSuperClasses(std::vector<Id> supers) {
    const ClassEntry& before = Entry();
    ClassRecord record = before;
    record.superIds = std::move(supers);
    Save(record);
    DropLostValues(before);
    RaiseWithInstances(DbEvent::SuperClassesChanged, ODBBaseClassPtr(this));
}

void ClassImpl::BuildWithAncestors() {
    for (const ClassEntry* cls : Entry().lineage) {
        if (cls->built) continue;
        CheckPropertyTypes(*cls);
        SetBuilt(m_db, *cls, /*built=*/true);
    }
}

void ClassImpl::RaiseWithInstances(DbEvent event, const EventData& data) {
    m_db.Events().Raise(*this, event, data);
    m_db.Events().RaiseWhere<InstanceImpl>(
        [&](InstanceImpl& instance) { return instance.Class().LastKnown().IsA(GetId()); }, event, data);
}

void ClassImpl::DropLostValues(const ClassEntry& before) {
    for (const ClassEntry* old : before.branch) {
        const auto& kept = m_db.Schema()->Find<ClassEntry>(old->id)->properties;
        for (const PropertyEntry* property : old->properties) {
            if (std::ranges::count(kept, property->id, &PropertyEntry::id) == 0)
                m_db.Storage().DeleteValues(old->id, property->id);
        }
    }
    m_db.DropCaches();
}

}  // namespace odb
