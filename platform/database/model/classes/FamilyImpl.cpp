#include "platform/database/model/classes/FamilyImpl.h"

#include "platform/database/DbSchema.h"
#include "platform/database/model/Snapshots.h"
#include "platform/database/model/classes/ClassDefinitionText.h"
#include "platform/database/model/classes/ClassImpl.h"
#include "platform/database/model/members/MethodImpl.h"

namespace odb {
namespace {

constexpr char kDefaultClassName[] = "NewClass";

}  // namespace

const ClassEntry& ClassNamed(const FamilyEntry& family, const char* name) {
    const ClassEntry* cls = FindByName(family.classes, TextOf(name));
    if (!cls) throw ErrorInfo("The family " + Quoted(family.name) + " has no class " + Quoted(TextOf(name)) + ".");
    return *cls;
}

void RequireChangeable(const FamilyEntry& family) {
    if (family.name == schema::kSystemFamily) {
        throw ErrorInfo("The family " + Quoted(family.name) + " only names the value types and cannot be changed.");
    }
}

void RequireFreeClassName(const FamilyEntry& family, std::string_view name) {
    CheckName(name);
    if (FindByName(family.classes, name)) {
        throw ErrorInfo("The family " + Quoted(family.name) + " already has a class " + Quoted(name) + ".");
    }
}

void RaiseClassAdded(DatabaseImpl& database, const ClassEntry& cls) {
    const ODBBaseClassPtr parent =
        cls.supers.empty() ? ODBBaseClassPtr(database.ObjectFor(*cls.family)) : database.ObjectFor(*cls.supers.front());
    database.Events().Raise(*parent, DbEvent::ClassAdded, ODBBaseClassPtr(database.ObjectFor(cls)));
}

SmartRef<KeyedCollection<ClassData>> FamilyImpl::GetAllClasses() {
    return m_db.Read([&] { return KeyedSnapshot<ClassData>::Of(m_db, Entry().classes); });
}

SmartRef<KeyedCollection<ClassData>> FamilyImpl::GetTopClasses() {
    return m_db.Read([&] {
        return KeyedSnapshot<ClassData>::Of(m_db, Entry().classes, [&](const ClassEntry& cls) {
            return cls.supers.empty() ? m_db.ObjectFor(cls) : nullptr;
        });
    });
}

SmartRef<ClassData> FamilyImpl::GetClassData(const char* name) {
    return ClassObject(m_db, [&] { return &ClassNamed(Entry(), name); });
}

std::string FamilyImpl::GetClassDef(SmartRef<ClassData> cls) {
    return m_db.Read([&] { return ClassDefinitionText(m_db.Own<ClassImpl>(cls).Entry(), m_db.Texts()); });
}

const char* FamilyImpl::NewClass() {
    return m_db.Write([&] { return m_db.Keep(AddClass(nullptr, {}, nullptr).name); });
}

const char* FamilyImpl::NewSubClass(const char* superClassName, const char* name) {
    return m_db.Write(
        [&] { return m_db.Keep(AddClass(nullptr, {ClassNamed(Entry(), superClassName).id}, name).name); });
}

const char* FamilyImpl::Duplicate(SmartRef<ClassData> source, const char* name) {
    // Within one family every superclass is found by its name, so none is copied.
    return CloneClassIntoFamWithInheritance(source, name);
}

const char* FamilyImpl::CloneClass(SmartRef<ClassData> source, const char* name) {
    return m_db.Write([&] { return m_db.Keep(AddClass(&m_db.Own<ClassImpl>(source).Entry(), {}, name).name); });
}

const char* FamilyImpl::CloneSubClass(SmartRef<ClassData> source, const char* parentName, const char* name) {
    return m_db.Write([&] {
        const Id parent = ClassNamed(Entry(), parentName).id;
        return m_db.Keep(AddClass(&m_db.Own<ClassImpl>(source).Entry(), {parent}, name).name);
    });
}

const char* FamilyImpl::CloneClassIntoFamWithInheritance(SmartRef<ClassData> source, const char* name) {
    return m_db.Write([&] { return m_db.Keep(AddWithAncestors(m_db.Own<ClassImpl>(source).Entry(), name).name); });
}

bool FamilyImpl::DeleteClass(SmartRef<ClassData> cls) {
    return m_db.Write([&] {
        ClassImpl& object = m_db.Own<ClassImpl>(cls);
        const ClassEntry& entry = object.ChangeableEntry();
        if (entry.familyId != GetId()) throw ErrorInfo("The class " + Quoted(entry.name) + " is of another family.");
        if (!entry.subs.empty()) throw ErrorInfo("The class " + Quoted(entry.name) + " still has subclasses.");

        RemoveInstances(m_db, entry);
        for (const PropertyEntry* property : entry.ownProperties) RemoveProperty(m_db, *property);
        for (const MethodEntry* method : entry.ownMethods) RemoveMethod(m_db, *method);
        m_db.Storage().DeleteClass(entry.id);
        m_db.DropCaches();
        m_db.Events().Raise(object, DbEvent::ClassDeleted);
    });
}

bool FamilyImpl::Invalidate(int, InvalidateScope) {
    return m_db.Read([&] {
        m_db.DropCaches();
        m_db.Events().Raise(*this, DbEvent::FamilyInvalidated);
    });
}

const ClassEntry& FamilyImpl::AddClass(const ClassEntry* source, std::vector<Id> supers, const char* name) {
    const FamilyEntry& family = Entry();
    RequireChangeable(family);
    ClassRecord record = source ? ClassRecord(*source) : ClassRecord{.name = kDefaultClassName};
    if (source) RequireChangeable(*source->family);
    if (name) RequireFreeClassName(family, name);
    record.name = name ? name : FreeName(record.name, [&](auto wish) { return FindByName(family.classes, wish); });
    record.id = m_db.Storage().NewId();
    record.familyId = family.id;
    record.built = false;
    record.superIds = std::move(supers);
    m_db.Storage().Put(record);
    if (source) CopyMembers(*source, record);
    m_db.DropCaches();

    const ClassEntry& added = *m_db.Schema()->Find<ClassEntry>(record.id);
    RaiseClassAdded(m_db, added);
    return added;
}

const ClassEntry& FamilyImpl::AddWithAncestors(const ClassEntry& source, const char* name) {
    std::vector<Id> supers;
    for (const ClassEntry* super : source.supers) {
        const ClassEntry* present = FindByName(Entry().classes, super->name);
        supers.push_back(present ? present->id : AddWithAncestors(*super, nullptr).id);
    }
    return AddClass(&source, std::move(supers), name);
}

void FamilyImpl::CopyMembers(const ClassEntry& source, const ClassRecord& copy) {
    // Where the source refers to itself, so does the copy: a move deletes the source next.
    const auto retarget = [&](TypeName& type) {
        if (type.family != source.family->name || type.cls != source.name) return false;
        type = {Entry().name, copy.name, type.isCollection};
        return true;
    };
    Store& store = m_db.Storage();
    for (const PropertyEntry* model : source.ownProperties) {
        PropertyRecord property = *model;
        property.id = store.NewId();
        property.classId = copy.id;
        property.newAfterBuild = false;
        if (retarget(property.typeName)) property.value.clear();
        store.Put(property);
    }
    for (const MethodEntry* model : source.ownMethods) {
        MethodRecord method = *model;
        method.id = store.NewId();
        method.classId = copy.id;
        for (ParameterRecord& parameter : method.parameters) retarget(parameter.typeName);
        store.Put(method);
    }
}

}  // namespace odb
