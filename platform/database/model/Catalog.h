// The schema at one moment, with inheritance and types worked out. It never changes: a write makes a new one.
#pragma once

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "platform/database/storage/Records.h"

namespace odb {

struct PrimitiveType {
    DbType type;
    const char* className;
    const char* parameterName;
};

inline constexpr PrimitiveType kPrimitiveTypes[] = {
    {DbType::Boolean, "Boolean", "BOOL"},    {DbType::Integer, "Integer", "INT"},
    {DbType::Decimal, "Decimal", "DECIMAL"}, {DbType::Real, "Real", "DOUBLE"},
    {DbType::String, "String", "STRING"},    {DbType::ByteSequence, "ByteSequence", "ByteSequence"},
    {DbType::Date, "Date", "Date"},
};

struct ClassEntry;

// What a value must be.
struct Type {
    DbType code = DbType::None;
    const ClassEntry* cls = nullptr;  // null when there is no type, or its class has been deleted
    bool isCollection = false;
    int size = -1;
    int scale = -1;

    bool IsReference() const { return code == DbType::Object || code == DbType::MultimediaObject; }
    DbType Code(bool exact) const { return !exact && IsReference() ? DbType::Object : code; }
};

struct PropertyEntry : PropertyRecord {
    const ClassEntry* owner = nullptr;
    Type type{};

    PropertyScope Scope() const { return isClassProperty ? kClassProperty : kInstanceProperty; }
    // Uniqueness is among the instances' single values.
    bool IsKey() const { return unique && !isClassProperty && !type.isCollection; }
};

struct MethodEntry : MethodRecord {
    const ClassEntry* owner = nullptr;
    std::vector<Type> types{};  // of `parameters`

    bool TakesInstance() const { return kind == kInstanceMethod || kind == kInstanceCollectionMethod; }
};

struct FamilyEntry : FamilyRecord {
    std::vector<const ClassEntry*> classes{};  // by name
};

struct ClassEntry : ClassRecord {
    const FamilyEntry* family = nullptr;
    std::vector<const ClassEntry*> supers{};
    std::vector<const ClassEntry*> subs{};
    std::vector<const ClassEntry*> lineage{};  // every ancestor before its descendants, this class last
    std::vector<const ClassEntry*> branch{};   // this class and all its descendants
    std::vector<const PropertyEntry*> ownProperties{};
    std::vector<const PropertyEntry*> properties{};  // with the inherited ones that it does not refine
    std::vector<const MethodEntry*> ownMethods{};
    std::vector<const MethodEntry*> methods{};
    const PropertyEntry* naming = nullptr;
    MMType mediaType = MMType::None;

    // True for the class itself.
    bool IsA(Id classId) const { return std::ranges::find(lineage, classId, &ClassEntry::id) != lineage.end(); }
    // What the class would inherit under that name.
    const PropertyEntry* InheritedProperty(std::string_view name) const;
    const MethodEntry* InheritedMethod(std::string_view name) const;
};

template <class Entry>
const Entry* FindByName(const std::vector<const Entry*>& entries, std::string_view name) {
    const auto found = std::ranges::find_if(entries, [&](const Entry* entry) { return entry->name == name; });
    return found == entries.end() ? nullptr : *found;
}

class Catalog {
public:
    // Throws when the records contradict each other.
    explicit Catalog(SchemaRecords records);
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    const std::vector<const FamilyEntry*>& Families() const { return m_familyList; }
    const ClassEntry* FindClass(std::string_view family, std::string_view name) const;
    Type Resolve(const TypeName& name, int size = -1, int scale = -1) const;

    template <class Entry>
    const Entry* Find(Id id) const {
        const auto& entries = std::get<std::map<Id, Entry>>(m_entries);
        const auto found = entries.find(id);
        return found == entries.end() ? nullptr : &found->second;
    }

private:
    template <class Entry>
    std::map<Id, Entry>& All() {
        return std::get<std::map<Id, Entry>>(m_entries);
    }
    template <class Entry>
    Entry& Required(Id id);
    void LinkClasses();
    void LinkMembers();

    std::tuple<std::map<Id, FamilyEntry>, std::map<Id, ClassEntry>, std::map<Id, PropertyEntry>,
               std::map<Id, MethodEntry>>
        m_entries;
    std::vector<const FamilyEntry*> m_familyList;
};

}  // namespace odb
