// Reading and changing the definition of a property.
#include "platform/database/model/members/PropertyImpl.h"

namespace odb {
namespace {

// Whether the values that instances have are still of the property's type after the change.
bool KeepsValues(const PropertyRecord& before, const PropertyRecord& after) {
    return before.typeName == after.typeName && before.isClassProperty == after.isClassProperty;
}

// Writes the instances' values again under a new size, scale or uniqueness. Throws when one of them does not fit.
void RefitValues(DatabaseImpl& database, const PropertyEntry& property) {
    Store& store = database.Storage();
    for (auto& [slot, cell] : store.ReadValuesOf(property.id)) {
        if (property.type.code == DbType::Decimal) {
            const ValueText& texts = database.Texts();
            cell.value = texts.ParseScalar(texts.Format(cell.value, DbType::Decimal), property.type);
        }
        database.CheckValue(cell.value, property.type);
        if (property.IsKey() && store.IsValueTaken(slot, cell.value)) {
            throw ErrorInfo("The property " + Quoted(property.name) + " cannot be unique: two objects share a value.");
        }
        store.PutCell(slot, cell, property.IsKey());
    }
}

}  // namespace

PropertyRecord RecordOf(DatabaseImpl& database, const PropertyDefinition& definition) {
    PropertyRecord record{.name = definition.name,
                          .description = definition.description,
                          .typeName = {definition.typeFamily, definition.typeClass, definition.isCollection},
                          .isClassProperty = definition.isClassProperty,
                          .size = definition.size,
                          .scale = definition.scale,
                          .mandatory = definition.mandatory,
                          .unique = definition.unique};
    const Type type = database.Schema()->Resolve(record.typeName, record.size, record.scale);
    if (!type.cls) {
        throw ErrorInfo("The family " + Quoted(definition.typeFamily) + " has no class " +
                        Quoted(definition.typeClass) + ".");
    }
    record.value = database.Texts().Parse(definition.valueText, type, Dialect::Definition);
    for (const Cell& cell : record.value) database.CheckValue(cell.value, type);
    record.emptyNotNil = type.isCollection && !definition.valueText.empty() && definition.valueText != kNilText;
    return record;
}

bool IsPropertyNameTaken(const ClassEntry& cls, std::string_view name) {
    return std::ranges::any_of(cls.branch, [&](const ClassEntry* each) { return FindByName(each->properties, name); });
}

void RequireEditable(const ClassEntry& cls, const PropertyEntry& property) {
    if (cls.built && !property.newAfterBuild) {
        throw ErrorInfo("The property " + Quoted(property.name) + " cannot be changed while the class " +
                        Quoted(cls.name) + " is built.");
    }
}

const char* PropertyImpl::TypeClassName() {
    return KeptText([](const PropertyEntry& property) { return property.typeName.cls; });
}

const char* PropertyImpl::TypeFamilyName() {
    return KeptText([](const PropertyEntry& property) { return property.typeName.family; });
}

SmartRef<ClassData> PropertyImpl::GetClassData() {
    return ClassObject(m_db, [&] { return Entry().type.cls; });
}

bool PropertyImpl::isRefined() {
    return Known(
        [](const PropertyEntry& property) { return property.owner->InheritedProperty(property.name) != nullptr; });
}

MemberCode PropertyImpl::propType() {
    return Known(&PropertyEntry::isClassProperty) ? MemberCode::ClassProperty : MemberCode::InstanceProperty;
}

bool PropertyImpl::ModifyProperty(PropertyChange change, const PropertyDefinition& definition) {
    return m_db.Write([&] {
        const bool renameOnly = change == PropertyChange::NameOnly;
        PropertyRecord record = renameOnly ? PropertyRecord(Entry()) : RecordOf(m_db, definition);
        record.name = definition.name;
        Redefine(std::move(record), renameOnly);
    });
}

std::string PropertyImpl::defaultValue() {
    return m_db.Read([&]() -> std::string {
        const PropertyEntry& property = Entry();
        if (property.value.empty() && !property.emptyNotNil) return kNilText;
        return m_db.Texts().Format(property.value, property.type, Dialect::Definition);
    });
}

ReplaceResult PropertyImpl::ReplaceProperty(SmartRef<PropertyInfo> source) {
    bool nameExists = false;
    const bool done = m_db.Write([&] {
        const PropertyEntry& model = m_db.Own<PropertyImpl>(source).Entry();
        nameExists = model.name != Entry().name && IsPropertyNameTaken(*Entry().owner, model.name);
        Redefine(model);
    });
    return done ? ReplaceResult::Done : nameExists ? ReplaceResult::NameExists : ReplaceResult::Failed;
}

ReplaceResult PropertyImpl::ReplaceRefProperty(SmartRef<ClassData> cls) {
    const bool done = m_db.Write([&] {
        const ClassEntry& type = m_db.Own<ClassImpl>(cls).Entry();
        PropertyRecord record = Entry();
        record.typeName = {type.family->name, type.name, record.typeName.isCollection};
        record.size = record.scale = -1;
        record.value.clear();
        Redefine(std::move(record));
    });
    return done ? ReplaceResult::Done : ReplaceResult::Failed;
}

void PropertyImpl::Redefine(PropertyRecord record, bool renameOnly) {
    const PropertyEntry& before = Entry();
    RequireEditable(*before.owner, before);
    const bool renamed = record.name != before.name;
    if (renamed) {
        CheckName(record.name);
        if (IsPropertyNameTaken(*before.owner, record.name)) {
            throw ErrorInfo("There already is a property " + Quoted(record.name) + " in this class or a related one.");
        }
    }
    record.id = before.id;
    record.classId = before.classId;
    record.newAfterBuild = before.newAfterBuild;
    if (before.owner->built && !KeepsValues(before, record)) m_db.Storage().DeleteProperty(record.id);
    m_db.Storage().Put(record);
    m_db.DropCaches();
    const bool limitsChanged =
        record.size != before.size || record.scale != before.scale || record.unique != before.unique;
    if (before.owner->built && limitsChanged) RefitValues(m_db, Entry());
    if (renamed) RaiseOnProperty(m_db, record.id, DbEvent::Renamed, record.name);
    if (!renameOnly) RaiseOnProperty(m_db, record.id, DbEvent::PropertyChanged);
}

}  // namespace odb
