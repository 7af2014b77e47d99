// Adding, refining and deleting the properties and methods of a class.
#include "platform/database/DbSchema.h"
#include "platform/database/model/Snapshots.h"
#include "platform/database/model/classes/ClassImpl.h"
#include "platform/database/model/members/MethodImpl.h"
#include "platform/database/model/members/PropertyImpl.h"

namespace odb {
namespace {

constexpr char kDefaultPropertyName[] = "NewProperty";
constexpr char kDefaultMethodName[] = "NewMethod";

template <class Member>
const Member& DefinedIn(const ClassEntry& cls, const Member& member) {
    if (member.classId != cls.id) {
        throw ErrorInfo(Quoted(member.name) + " is defined in the class " + Quoted(member.owner->name) + ", not in " +
                        Quoted(cls.name) + ".");
    }
    return member;
}

}  // namespace

void RemoveProperty(DatabaseImpl& database, const PropertyEntry& property) {
    database.Storage().DeleteProperty(property.id);
    database.DropCaches();
    RaiseOnProperty(database, property.id, DbEvent::PropertyDeleted);
}

void RemoveMethod(DatabaseImpl& database, const MethodEntry& method) {
    database.Storage().DeleteMethod(method.id);
    database.DropCaches();
    database.Events().RaiseWhere<MethodImpl>([&](MethodImpl& object) { return object.GetId() == method.id; },
                                             DbEvent::MethodDeleted);
}

SmartRef<KeyedCollection<PropertyInfo>> ClassImpl::GetProperties(bool inherited, PropertyScope scope) {
    return m_db.Read([&] {
        return KeyedSnapshot<PropertyInfo>::Of(m_db, inherited ? Entry().properties : Entry().ownProperties,
                                               [&](const PropertyEntry& property) {
                                                   return property.Scope() & scope ? m_db.ObjectFor(property) : nullptr;
                                               });
    });
}

bool ClassImpl::IsPropInSuperClasses(SmartRef<PropertyInfo> property) {
    return m_db.Read(
        [&] { return Entry().InheritedProperty(m_db.Own<PropertyImpl>(property).Entry().name) != nullptr; });
}

SmartRef<PropertyInfo> ClassImpl::AddNewProperty() {
    return m_db.Write([&] {
        return InsertProperty({.name = kDefaultPropertyName, .typeName = {schema::kSystemFamily, "String"}});
    });
}

SmartRef<PropertyInfo> ClassImpl::AddProperty(SmartRef<PropertyInfo> source) {
    return m_db.Write([&] { return InsertProperty(m_db.Own<PropertyImpl>(source).Entry()); });
}

SmartRef<PropertyInfo> ClassImpl::AddRefProperty(SmartRef<ClassData> referencedClass) {
    return m_db.Write([&] {
        const ClassEntry& type = m_db.Own<ClassImpl>(referencedClass).Entry();
        return InsertProperty({.name = type.name, .typeName = {type.family->name, type.name}});
    });
}

bool ClassImpl::DeleteProperty(SmartRef<PropertyInfo> property) {
    return m_db.Write([&] { RemoveProperty(m_db, DefinedIn(Entry(), m_db.Own<PropertyImpl>(property).Entry())); });
}

SmartRef<PropertyInfo> ClassImpl::RefineProperty(const PropertyDefinition& definition,
                                                 SmartRef<PropertyInfo> inherited) {
    return m_db.Write([&] {
        const ClassEntry& cls = Entry();
        const PropertyEntry& base = m_db.Own<PropertyImpl>(inherited).Entry();
        if (base.classId == cls.id || FindByName(cls.properties, base.name) != &base) {
            throw ErrorInfo("The class " + Quoted(cls.name) + " does not inherit the property " + Quoted(base.name) +
                            ".");
        }
        if (definition.name != base.name) throw ErrorInfo("A refined property keeps the name of the inherited one.");
        RequireEditable(cls, base);
        const SmartRef<PropertyImpl> refined = StoreNewProperty(RecordOf(m_db, definition));
        DropLostValues(cls);
        RaiseWithInstances(DbEvent::PropertyRefined);
        return refined;
    });
}

SmartRef<PropertyInfo> ClassImpl::UnRefineProperty(SmartRef<PropertyInfo> property) {
    return m_db.Write([&] {
        const ClassEntry& cls = Entry();
        const PropertyEntry& refined = DefinedIn(cls, m_db.Own<PropertyImpl>(property).Entry());
        const PropertyEntry* base = cls.InheritedProperty(refined.name);
        if (!base) throw ErrorInfo("The property " + Quoted(refined.name) + " refines no inherited one.");
        RequireEditable(cls, refined);
        m_db.Storage().DeleteProperty(refined.id);
        m_db.DropCaches();
        RaiseWithInstances(DbEvent::PropertyUnrefined);
        return m_db.ObjectFor(*base);
    });
}

SmartRef<KeyedCollection<MethodInfo>> ClassImpl::GetMethods(bool inherited, unsigned kinds) {
    return m_db.Read([&] {
        return KeyedSnapshot<MethodInfo>::Of(
            m_db, inherited ? Entry().methods : Entry().ownMethods,
            [&](const MethodEntry& method) { return method.kind & kinds ? m_db.ObjectFor(method) : nullptr; });
    });
}

SmartRef<MethodInfo> ClassImpl::AddNewMethod(MethodKind kind) {
    return m_db.Write([&] {
        if (CodeOf(kind) == MemberCode::None) throw ErrorInfo("There is no such kind of method.");
        // A new method is not meant to override an inherited one.
        const std::string name =
            FreeName(kDefaultMethodName, [&](auto wish) { return FindByName(Entry().methods, wish); });
        return InsertMethod({.name = name, .kind = kind});
    });
}

SmartRef<MethodInfo> ClassImpl::AddMethod(SmartRef<MethodInfo> source) {
    return m_db.Write([&] { return InsertMethod(m_db.Own<MethodImpl>(source).Entry()); });
}

bool ClassImpl::DeleteMethod(SmartRef<MethodInfo> method) {
    return m_db.Write([&] {
        RemoveMethod(m_db, DefinedIn(Entry(), m_db.Own<MethodImpl>(method).Entry()));
        m_db.Events().Raise(*this, DbEvent::MethodsChanged);
    });
}

SmartRef<PropertyImpl> ClassImpl::InsertProperty(PropertyRecord record) {
    record.name = FreeName(record.name, [&](auto wish) { return IsPropertyNameTaken(Entry(), wish); });
    const SmartRef<PropertyImpl> property = StoreNewProperty(std::move(record));
    RaiseWithInstances(DbEvent::PropertyAdded);
    return property;
}

SmartRef<PropertyImpl> ClassImpl::StoreNewProperty(PropertyRecord record) {
    record.newAfterBuild = ChangeableEntry().built;
    record.id = m_db.Storage().NewId();
    record.classId = GetId();
    m_db.Storage().Put(record);
    m_db.DropCaches();
    return m_db.ObjectFor(*m_db.Schema()->Find<PropertyEntry>(record.id));
}

SmartRef<MethodImpl> ClassImpl::InsertMethod(MethodRecord record) {
    const ClassEntry& cls = ChangeableEntry();
    record.name = FreeName(record.name, [&](auto wish) { return FindByName(cls.ownMethods, wish); });
    record.id = m_db.Storage().NewId();
    record.classId = cls.id;
    m_db.Storage().Put(record);
    m_db.DropCaches();
    const SmartRef<MethodImpl> method = m_db.ObjectFor(*m_db.Schema()->Find<MethodEntry>(record.id));
    m_db.Events().Raise(*this, DbEvent::MethodAdded, ODBBaseClassPtr(method));
    return method;
}

}  // namespace odb
